#include "drive/bot/level_bot.h"

#include "drive/bot/flight_planner.h"
#include "drive/bot/window_answers.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/flight/airplane_controller.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/park/mode/gaming_center.h"
#include "windows/window_manager.h"

namespace quindle::drive {
namespace {

constexpr float kLoadingSeconds = 30;
constexpr float kPatienceSeconds = 240;
// A plan that is going well is followed for this many moves.
constexpr int kMovesPerPlan = 10;
// A spot on the run screen with no button under it, as shares of the picture.
const Vec2 kThumb(0.93f, 0.5f);

bool HasRunEnded() {
    return WindowManager::IsOpened(WindowId::SETTLE) || WindowManager::IsOpened(WindowId::FAIL);
}

void Touch(bool down) {
    if (down == Input::isTouching()) return;
    if (down) {
        Input::Press(kThumb * Display::size());
    } else {
        Input::Release();
    }
}

// One may cover a level that has just been built, and the game stands still under it.
void SitOutInterstitial() {
    for (int second = 0; second < kLoadingSeconds && Time::IsSuspended() && IsWindowOpen("@interstitial"); ++second) {
        Idle(1);
        TapIfShown("@interstitial/btnClose");
    }
}

class LevelBot {
public:
    void Move() {
        Touch(WantsToHold());
        for (int frame = 0; frame < kFramesPerMove && !HasRunEnded(); ++frame) {
            Step();
            _course.Watch();
        }
    }

private:
    bool WantsToHold() {
        // The run starts as a finger lands.
        if (!BusGameManager::isStart()) return !Input::isTouching();
        const auto* controller = Bus::inst() ? Bus::inst()->object()->GetInParents<AirplaneController>() : nullptr;
        if (!controller) return true;
        if (!controller->IsRunning() || !controller->HasStarted()) {
            _plan.clear();
            return false;
        }

        const FlightPlanner planner(_course, controller->flight());
        if (_plan.empty() || ++_movesMade >= kMovesPerPlan || planner.Harm(_plan) > _harmExpected) {
            Replan(planner);
        }
        const bool hold = _plan.front();
        _plan.pop_front();
        return hold;
    }

    void Replan(const FlightPlanner& planner) {
        FlightPlanner::Plan fresh = planner.Search();
        // What is left of the old plan may be the only way through.
        if (_plan.empty() || !planner.Wrecks(fresh) || planner.Wrecks(_plan)) {
            _plan = std::move(fresh);
            _movesMade = 0;
        }
        _harmExpected = planner.Harm(_plan);
    }

    Course _course;
    FlightPlanner::Plan _plan;
    float _harmExpected = 0;
    int _movesMade = 0;
};

}  // namespace

void PlayLevel(float seconds) {
    if (HasRunEnded()) return;
    Require(!GamingCenter::joinedIdle(), "the player is in the park, not in a level");
    SitOutInterstitial();
    const auto isReady = [] {
        return WindowManager::IsOpened(WindowId::MAIN) && !WindowManager::IsOpened(WindowId::PRELOAD);
    };
    Require(StepUntil(isReady, kLoadingSeconds), "no level is waiting to be played");

    LevelBot bot;
    for (float spent = 0; !HasRunEnded(); spent += kFramesPerMove * Time::kDefaultDelta) {
        if (spent >= seconds) return;
        Require(spent < kPatienceSeconds, "the level did not end");
        SitOutInterstitial();
        bot.Move();
    }
    Touch(false);
}

}  // namespace quindle::drive
