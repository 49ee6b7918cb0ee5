// The monkey: a player with no idea what it is doing. It finds the faults that lie off the bot's sensible path.
#include "app/application.h"
#include "drive/bot/level_bot.h"
#include "drive/bot/window_answers.h"
#include "drive/driver.h"
#include "drive/walk.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/mode/gaming_center.h"
#include "toolkit/button.h"
#include "toolkit/node_paths.h"
#include "toolkit/stage.h"

namespace quindle::drive {
namespace {

constexpr float kLongestDrag = 2;
constexpr float kLongestWait = 7;
constexpr float kLongestFlight = 60;
constexpr float kLongestAbsence = 2 * 86400;
// Of this many places, the nearest is visited: far walks would use up the time.
constexpr int kPlacesConsidered = 3;

class Monkey {
public:
    // Answers how often each window came up, which shows how far it got.
    Json Play(float seconds) {
        for (const int end = Time::FrameCount() + seconds / Time::kDefaultDelta; Time::FrameCount() < end;) {
            (this->*PickWhim())();
            NoteWindows();
        }
        Input::Release();
        Step();
        return _seen;
    }

private:
    using Whim = void (Monkey::*)();

    Whim PickWhim() {
        static constexpr std::pair<Whim, int> kWeights[] = {
            {&Monkey::TapAButton, 36}, {&Monkey::TapAnywhere, 8}, {&Monkey::Drag, 14},  {&Monkey::BeSensible, 20},
            {&Monkey::Wait, 10},       {&Monkey::LookAway, 4},    {&Monkey::GoBack, 3}, {&Monkey::Look, 5},
        };
        for (int ticket = _chance.Range(0, 100); const auto& [whim, weight] : kWeights) {
            if ((ticket -= weight) < 0) return whim;
        }
        return &Monkey::Wait;
    }

    Vec2 Anywhere() { return Vec2{_chance.Value(), _chance.Value()} * Display::size(); }
    // Short spans are the likeliest: races hide there.
    float UpTo(float most) { return most * std::pow(_chance.Value(), 3.0f); }

    // Sometimes several times over, faster than a window can react.
    void Tap(Vec2 place) {
        Input::Release();
        do {
            Input::Press(place);
            Step();
            Input::Release();
            Step();
        } while (_chance.Value() < 0.25f);
        Idle(UpTo(1));
    }

    void TapAnywhere() { Tap(Anywhere()); }

    void TapAButton() {
        std::vector<Vec2> places;
        for (const auto& [path, node] : ui::ListShownNodes(*ui::Stage::inst())) {
            if (!node->As<ui::Button>() && !node->name.starts_with("btn")) continue;
            const ui::Node* hit = ui::Stage::inst()->NodeAt(node->globalCenter());
            while (hit && hit != node) hit = hit->parent();
            if (hit) places.push_back(node->globalCenter());
        }
        if (places.empty()) return TapAnywhere();
        Tap(places[_chance.Range(0, static_cast<int>(places.size()))]);
    }

    // The finger may stay down into the next whim.
    void Drag() {
        const Vec2 from = Anywhere(), to = Anywhere();
        Input::Release();
        Input::Press(from);
        const int frames = _chance.Range(1, 12);
        for (int frame = 0; frame <= frames; ++frame) {
            Input::MoveTo(glm::mix(from, to, static_cast<float>(frame) / frames));
            Step();
        }
        Idle(_chance.Range(0.0f, kLongestDrag));
        if (_chance.Value() < 0.7f) Input::Release();
    }

    void Wait() { Idle(Time::kDefaultDelta + UpTo(kLongestWait)); }

    void LookAway() {
        Application::SetFocus(false);
        Idle(UpTo(2));
        Time::AdvanceVirtualClock(UpTo(1) * UpTo(kLongestAbsence));
        Application::SetFocus(true);
        Step();
    }

    void GoBack() {
        Input::PressEscape();
        Step();
    }

    void Look() { Renderer::DrawFrame(); }

    // Chance alone would hardly ever finish a level or find a post.
    void BeSensible() {
        try {
            if (AnswerWindow()) return;
            if (GamingCenter::inst() && GamingCenter::joinedIdle()) {
                VisitATrigger();
            } else if (IsWindowOpen("MAIN")) {
                PlayLevel(_chance.Range(0.0f, kLongestFlight));
            }
        } catch (const CommandError&) {
            // Something was in the way, which is only to be expected.
        }
        Step();
    }

    void VisitATrigger() {
        std::vector<Collider*> triggers = Scene::FindAll<Collider>();
        std::erase_if(triggers, [](const Collider* each) {
            return !each->isTrigger() || !each->IsEnabled() || !each->object()->IsActive() ||
                   each->object()->GetInParents<PathAgent>();
        });
        if (triggers.empty()) return;
        const Vec3 here = ParkPlayerCenter::inst()->PosPlayer();
        Vec3 goal(INFINITY);
        for (int left = _chance.Range(0, kPlacesConsidered); left >= 0; --left) {
            const Vec3 place = triggers[_chance.Range(0, static_cast<int>(triggers.size()))]->Position();
            if (Distance(place, here) < Distance(goal, here)) goal = place;
        }
        WalkTo(goal);
        Idle(_chance.Range(0.0f, 3.0f));
    }

    void NoteWindows() {
        const Json state = State();
        for (const Json& window : state["windows"].items()) {
            if (std::ranges::count(_open, window) == 0)
                _seen.Set(window.AsString(), _seen.Get(window.AsString(), 0) + 1);
        }
        _open = state["windows"].items();
    }

    RandomStream _chance{Random::Stream().Next()};
    Json::Items _open;
    Json _seen = Json::Record();
};

Json PlayMonkey(Arguments& arguments) {
    const float seconds = arguments.Number();
    arguments.End();
    Step();
    const Json seen = Monkey().Play(seconds);
    Json state = State();
    state.Set("seen", seen);
    return state;
}
DRIVER_COMMAND("monkey", PlayMonkey);

}  // namespace
}  // namespace quindle::drive
