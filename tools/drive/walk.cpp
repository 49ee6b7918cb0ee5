#include "drive/walk.h"

#include "drive/driver.h"
#include "drive/walk_planner.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "foundation/base/vector_extensions.h"
#include "game/park/avatar/park_player.h"
#include "game/park/avatar/park_player_mover.h"
#include "game/park/mode/gaming_center.h"

namespace quindle::drive {
namespace {

// A little more than half of the longest stride.
constexpr float kArrivedWithin = 0.15f;
// A post opens its window as soon as the avatar touches its edge.
constexpr float kPostReach = 2;
constexpr float kJoystickPatience = 15;
// Long enough for a window that is already closing.
constexpr float kClosingSeconds = 1;
constexpr int kStuckFrames = 30;
constexpr int kMostPlans = 6;
// Shares of the picture: a spot clear of the park screen's buttons, and the length of the drag.
const Vec2 kThumbRest(0.5f, 0.62f);
constexpr float kDrag = 0.1f;

// The finger on the joystick, for as long as this lives.
class Thumb {
public:
    Thumb() : _rest(kThumbRest * Vec2(Display::width(), Display::height())) {
        FreeTheFinger();
        Input::Press(_rest);
        Step();
    }
    Thumb(const Thumb&) = delete;
    ~Thumb() {
        Input::Release();
        Step();
    }

    // For one frame.
    void Steer(Vec3 direction) {
        const SceneObject& camera = *Camera::main()->object();
        const Vec3 right = Flat(camera.Right()), forward = Flat(camera.Forward());
        const Vec2 pull(glm::dot(direction, right) / SqrLength(right),
                        -glm::dot(direction, forward) / SqrLength(forward));
        Input::MoveTo(_rest + glm::normalize(pull) * (kDrag * Display::width()));
        Step();
    }

private:
    Vec2 _rest;
};

Vec3 WayTo(Vec3 point) {
    return Flat(point - ParkPlayerCenter::inst()->PosPlayer());
}

bool IsLocked(BreakJoyStickType type) {
    return ParkPlayer::inst()->IsJoystickLocked(type);
}

bool HasJoystick() {
    using enum BreakJoyStickType;
    return std::ranges::none_of(std::array{UI, DUTY, GUIDE, UI_GUIDE}, IsLocked);
}

// False when the body gets no nearer, or the joystick is taken away.
bool SteerTo(Thumb& thumb, Vec3 corner) {
    float nearest = INFINITY;
    for (int stuck = 0; Length(WayTo(corner)) > kArrivedWithin; ++stuck) {
        if (stuck > kStuckFrames || !Joystick::held()) return false;
        if (const float distance = Length(WayTo(corner)); distance < nearest - kArrivedWithin) {
            nearest = distance;
            stuck = 0;
        }
        thumb.Steer(WayTo(corner));
    }
    return true;
}

Json Walk(Arguments& arguments) {
    const Vec3 goal{arguments.Number(), 0, arguments.Number()};
    arguments.End();
    WalkTo(goal);
    return State();
}
DRIVER_COMMAND("walk", Walk);

}  // namespace

void WalkTo(Vec3 goal) {
    Require(GamingCenter::joinedIdle(), "the player is not in the park");
    if (Length(WayTo(goal)) <= kArrivedWithin) return;
    for (int plans = 0; plans < kMostPlans; ++plans) {
        const auto isNoLongerHeld = [] { return !IsLocked(BreakJoyStickType::GUIDE); };
        Require(!Time::IsSuspended(), "something covers the game");
        Require(StepUntil(isNoLongerHeld, kJoystickPatience) && StepUntil(HasJoystick, kClosingSeconds),
                "the joystick is locked");
        const SceneObject& body = *ParkPlayerCenter::inst()->worker();
        Require(body.IsActive(), "nobody is on foot");
        const std::vector<Vec3> corners = WalkPlanner(body, goal).Plan();
        Require(!corners.empty(), "there is no way there");

        Thumb thumb;
        if (std::ranges::all_of(corners, [&](Vec3 corner) { return SteerTo(thumb, corner); })) return;
        const auto* mover = body.Get<ParkPlayerMover>();
        const bool isStopped = IsLocked(BreakJoyStickType::UI) || (mover && mover->isFrozen());
        if (isStopped && Length(WayTo(goal)) < kPostReach) return;
    }
    const Vec3 place = ParkPlayerCenter::inst()->PosPlayer();
    throw CommandError("stuck at {:.1f} {:.1f}", place.x, place.z);
}

}  // namespace quindle::drive
