// Plays the whole game, both modes, with no video and no purchase.
#include "drive/bot/level_bot.h"
#include "drive/bot/park_errands.h"
#include "drive/bot/window_answers.h"
#include "drive/driver.h"
#include "foundation/base/msg_type.h"
#include "game/park/mode/gaming_center.h"
#include "game/state/bus_park_model.h"

namespace quindle::drive {
namespace {

// With nothing to do for this long, more tourists are fetched although the park is not empty.
constexpr float kPatience = 20;
constexpr float kLongestVisit = 150;
constexpr float kStuckSeconds = 180;

class GameBot : public Object {
public:
    // Finishes what it is doing when the time is up. Answers the state, with the slots that it opened as
    // [slot, game second] pairs and the seconds at which it upgraded a ride.
    Json Play(float seconds) {
        MsgType::RIDES_UNLOCKED.Add(this, &GameBot::NoteUnlock);
        MsgType::STAR_CNT_CHANGE.Add(this, &GameBot::NoteUpgrade);
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            try {
                Act();
            } catch (const CommandError& setback) {
                // A window or a guided look may cut in at any time; the next turn deals with it.
                _lastSetback = setback.what();
                Log::Info("The bot was cut short: {}", _lastSetback);
                Idle(1);
            }
            if (Time::Real() - _lastProgress > kStuckSeconds) {
                throw CommandError("the bot is stuck ({}): {}", _lastSetback, State().Dump());
            }
        }
        Json state = State();
        state.Set("unlocks", _unlocks);
        state.Set("upgrades", _upgrades);
        return state;
    }

private:
    void Act() {
        if (AnswerWindow()) return;
        if (GamingCenter::inst() && GamingCenter::joinedIdle()) return RunThePark();
        if (!IsWindowOpen("MAIN")) return Idle(0.2f);
        PlayLevel();
        _arrival = _lastProgress = Time::Real();
    }

    void RunThePark() {
        const bool hasTime = Time::Real() - _arrival < kLongestVisit;
        if (hasTime && RunParkErrand()) {
            _lastProgress = Time::Real();
        } else if (hasTime && IsParkBusy() && Time::Real() - _lastProgress < kPatience) {
            Idle(1);
        } else {
            TakeTheBus();
        }
    }

    void NoteUnlock(RidesInst& slot) { _unlocks.Push(Json::Array({slot.numSlot, std::lround(Time::Now())})); }
    // Only upgrades give park stars.
    void NoteUpgrade(int /*stars*/) { _upgrades.Push(std::lround(Time::Now())); }

    Json _unlocks = Json::Array();
    Json _upgrades = Json::Array();
    double _arrival = Time::Real();
    double _lastProgress = Time::Real();
    std::string _lastSetback;
};

Json Play(Arguments& arguments) {
    const std::string what = arguments.Word();
    Require(what == "level" || what == "game", R"(what can be played is "level" or "game")");
    const float seconds = what == "level" && arguments.empty() ? INFINITY : arguments.Number();
    arguments.End();
    Require(seconds >= 0, "expected 0 or more");
    if (what == "game") return GameBot().Play(seconds);
    PlayLevel(seconds);
    return State();
}
DRIVER_COMMAND("play", Play);

}  // namespace

}  // namespace quindle::drive
