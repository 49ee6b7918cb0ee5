#include "drive/bot/flight_planner.h"

#include <map>

namespace quindle::drive {
namespace {

constexpr int kMovesAhead = 40;
constexpr int kSteadyMoves = 4;
constexpr float kFrame = Time::kDefaultDelta;
// More than the bus covers in those moves.
constexpr float kSight = 150;

// The bus's hull, with room to spare.
const Vec3 kHullCentre(0, 1.5f, 0);
const Vec3 kHullExtents(3.1f, 1.6f, 1.7f);
const Vec3 kComfort(6, 2.5f, 0);
// How much larger a moving obstacle is taken to be, for each second ahead, and for how many.
constexpr float kDoubtPerSecond = 0.6f;
constexpr float kDoubtSeconds = 2;
constexpr float kStarReach = 3.5f;
constexpr float kBoardingSpeed = 15;
// Metres covered for each metre of height lost, and while flattening out.
constexpr float kGlideRatio = 2.6f;
constexpr float kTouchdownRun = 25;
constexpr float kBrakingRun = 16;

// In metres of progress; most are for each frame.
constexpr float kWreckHarm = 10000;
constexpr float kJoltHarm = 12;
constexpr float kShakeHarm = 4;
constexpr float kStarReward = 0.8f;
constexpr float kStationRewardPerMetre = 1.5f;
constexpr float kFinishReward = 500;
constexpr float kOvershootHarmPerMetre = 20;
constexpr float kCloseShaveCost = 1.5f;
constexpr float kFidgetCost = 0.2f;

// Of futures that are alike in this, only the best is followed further. One that has not changed its mind for a while
// is a kind of its own: a steep climb is slow, and would always lose to a flatter one until it is too late.
using Kind = std::array<int, 6>;
Kind KindOf(const Flight& flight, const std::vector<bool>& moves) {
    const auto lastChange = std::find(moves.rbegin(), moves.rend(), !moves.back());
    const int steadiness = std::min<int>((lastChange - moves.rbegin()) / kSteadyMoves, 3);
    const auto band = [](float value, float width) { return static_cast<int>(std::floor(value / width)); };
    const bool rolling = flight.state() == FlightState::Grounded;
    return {static_cast<int>(flight.state()),      band(flight.pose.position.y + 1, 2),  band(flight.pitch(), 10),
            band(flight.speed(), rolling ? 3 : 8), rolling ? band(flight.lift(), 1) : 0, steadiness};
}

Bounds HullOf(const Flight& flight) {
    const float tilt = std::abs(std::sin(flight.pitch() * kDegToRad));
    return Bounds::Around(flight.pose.position + kHullCentre, kHullExtents + kUp * kHullExtents.x * tilt);
}

bool AnyOverlaps(const std::vector<Bounds>& boxes, const Bounds& hull) {
    return std::ranges::any_of(boxes, [&hull](const Bounds& box) { return box.Overlaps(hull); });
}

}  // namespace

FlightPlanner::FlightPlanner(const Course& course, const Flight& flight) : _course(course), _start(flight) {
    const float x = flight.pose.position.x;
    const auto inSight = [x](float from, float to) { return to > x - kHullExtents.x && from < x + kSight; };
    for (const Course::Obstacle& obstacle : course.obstacles) {
        if (inSight(obstacle.bounds.min.x, obstacle.bounds.max.x)) _obstacles.push_back(obstacle);
    }
    for (const Vec3& star : course.stars) {
        if (inSight(star.x, star.x)) _stars.push_back(star);
    }
}

FlightPlanner::Plan FlightPlanner::Search() const {
    std::vector<Future> futures{Future{_start}};
    std::optional<Future> best;
    const auto consider = [&](const Future& future) {
        if (!best || Score(future) > Score(*best)) best = future;
    };
    for (int move = 0; move < kMovesAhead; ++move) {
        std::map<Kind, Future> kinds;
        for (const Future& past : futures) {
            for (const bool hold : {true, false}) {
                Future future = past;
                Fly(future, hold);
                if (future.isOver) {
                    consider(future);
                } else if (auto [kept, isNew] = kinds.try_emplace(KindOf(future.flight, future.moves), future);
                           !isNew && Score(future) > Score(kept->second)) {
                    kept->second = std::move(future);
                }
            }
        }
        futures.clear();
        for (auto& [kind, future] : kinds) futures.push_back(std::move(future));
    }
    std::ranges::for_each(futures, consider);
    return {best->moves.begin(), best->moves.end()};
}

float FlightPlanner::Harm(const Plan& plan) const {
    Future future{_start};
    for (const bool hold : plan) Fly(future, hold);
    return future.harm;
}

bool FlightPlanner::Wrecks(const Plan& plan) const {
    return Harm(plan) >= kWreckHarm;
}

void FlightPlanner::Fly(Future& future, bool hold) const {
    if (!future.moves.empty() && future.moves.back() != hold) future.reward -= kFidgetCost;
    for (int frame = 1; frame <= kFramesPerMove && !future.isOver; ++frame) {
        future.flight.Step(hold, kFrame);
        Judge(future, (future.moves.size() * kFramesPerMove + frame) * kFrame);
    }
    future.moves.push_back(hold);
}

void FlightPlanner::Judge(Future& future, float seconds) const {
    Flight& flight = future.flight;
    const Bounds hull = HullOf(flight);
    const Bounds comfort = Bounds::Around(hull.center(), hull.extents() + kComfort);
    for (const Course::Obstacle& obstacle : _obstacles) {
        const float doubt = obstacle.velocity == Vec3(0) ? 0 : kDoubtPerSecond * std::min(seconds, kDoubtSeconds);
        const Vec3 centre = obstacle.bounds.center() + obstacle.velocity * seconds;
        const Bounds box = Bounds::Around(centre, obstacle.bounds.extents() + doubt);
        // The search is coarse, and would lose a plan that only just scrapes past. The sea lies close under every road.
        if (obstacle.wrecks && box.max.y > 0 && box.Overlaps(comfort)) future.reward -= kCloseShaveCost;
        if (!box.Overlaps(hull)) continue;
        if (!obstacle.wrecks) {
            future.harm += kJoltHarm;
        } else if (!flight.isInvincible()) {
            // A distant wreck may yet be avoided.
            future.harm += kWreckHarm * (1 + 1 / (1 + seconds));
            future.isOver = true;
        }
    }
    future.harm += kShakeHarm * (flight.ShouldLockPitch() ? 0 : flight.shakeIntensity());

    const Vec3 middle = hull.center();
    if (flight.isPitchLocked() && AnyOverlaps(_course.takeOffs, Bounds::Around(middle, Vec3(0.5f))))
        flight.UnlockPitch();
    for (const Vec3& star : _stars) future.reward += Distance(star, middle) < kStarReach ? kStarReward : 0;
    if (flight.isGrounded() && AnyOverlaps(_course.stations, hull)) {
        future.reward +=
            kStationRewardPerMetre * flight.speed() * kFrame * (flight.speed() < kBoardingSpeed ? 1.5f : 1);
    }
    if (flight.state() == FlightState::Landing && _course.finish.Contains(middle)) {
        future.reward += kFinishReward - 2 * std::abs(middle.x + 2 * kBrakingRun - _course.gateX);
        future.isOver = true;
    }
}

float FlightPlanner::Score(const Future& future) const {
    const Vec3 position = future.flight.pose.position;
    const float earliestTouchdown = position.x + position.y * kGlideRatio + kTouchdownRun;
    const float overshoot = std::max(earliestTouchdown - _course.finish.max.x, 0.0f);
    return position.x + future.reward - future.harm - overshoot * kOvershootHarmPerMetre;
}

}  // namespace quindle::drive
