// The monkey: a player with no idea what it is doing. It finds the faults that lie off the bot's sensible path.
#include "app/application.h"
#include "drive/bot/level_bot.h"
#include "drive/bot/window_answers.h"
#include "drive/driver.h"
#include "drive/walk.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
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
constexpr float kTapsUntilBored = 1.5f;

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
        std::map<std::string, Vec2> places;
        for (const auto& [path, node] : ui::ListShownNodes(*ui::Stage::inst())) {
            if (!node->As<ui::Button>() && !node->name.starts_with("btn")) continue;
            const ui::Node* hit = ui::Stage::inst()->NodeAt(node->globalCenter());
            while (hit && hit != node) hit = hit->parent();
            if (hit) places[path] = node->globalCenter();
        }
        if (places.empty()) return TapAnywhere();
        // It tires of a button, or it would spend its life in the shop.
        const auto& [path, place] = AnyOf(places);
        if (_chance.Value() * _taps[path] > kTapsUntilBored) return Step();
        ++_taps[path];
        Tap(place);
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
            if (_chance.Value() < 0.5f && AnswerWindow()) return;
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

    // Every name has the same chance, or the many piles and posts of the rides would crowd out the one fire engine.
    void VisitATrigger() {
        std::map<std::string, std::vector<Vec3>> placesByName;
        for (const Collider* each : Scene::FindAll<Collider>()) {
            SceneObject& object = *each->object();
            if (!each->isTrigger() || !each->IsEnabled() || !object.IsActive()) continue;
            if (object.GetInParents<PathAgent>() || object.GetInParents<CharacterController>()) continue;
            placesByName[object.name].push_back(each->Position());
        }
        if (placesByName.empty()) return;
        WalkTo(AnyOf(AnyOf(placesByName).second));
        Idle(_chance.Range(0.0f, 3.0f));
    }

    template <class Items>
    const typename Items::value_type& AnyOf(const Items& items) {
        return *std::next(items.begin(), _chance.Range(0, static_cast<int>(items.size())));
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
    std::map<std::string, int> _taps;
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
