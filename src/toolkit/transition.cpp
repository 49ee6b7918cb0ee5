/*
 * Reads a layout's steps into tracks, each tying one node to one channel, and plays them against a
 * clock. Start enters the transition in a shared list, AdvanceAll moves the clocks of those
 * listed, and ShowAt writes the values for a given time. Coming on or off the stage and the
 * optional condition work through the same Play and Stop as outside callers.
 */
#include "toolkit/transition.h"

#include "toolkit/layout/values.h"
#include "toolkit/panel.h"

namespace quindle::ui {

// Something of a node that a step can move. A plain number arrives in both components of the value.
struct Transition::Channel {
    std::string_view name;
    void (*set)(Node& node, Vec2 value, Vec2 rest);
    // Null for channels whose values are absolute. Otherwise it is read once per track and handed
    // to each `set`.
    Vec2 (*rest)(const Node& node) = nullptr;
};

namespace {

constexpr float kDefaultStepTime = 0.3f;

Vec2 ScaleOf(const Node& node) {
    return node.scale();
}

void SetAmount(Node& node, Vec2 value, Vec2) {
    if (Graphic* graphic = node.As<Graphic>()) graphic->SetFillAmount(value.x);
}

// A channel for one axis reads the other from the node, so tracks for x and y can run side by
// side. Scales multiply the rest value, and rotation adds to it: a scale of 1.5 on a node laid out
// at 2 gives 3.
const Transition::Channel kChannels[] = {
    {"x", [](Node& n, Vec2 v, Vec2) { n.SetOffset(Vec2(v.x, n.offset().y)); }},
    {"y", [](Node& n, Vec2 v, Vec2) { n.SetOffset(Vec2(n.offset().x, v.y)); }},
    {"move", [](Node& n, Vec2 v, Vec2) { n.SetOffset(v); }},
    {"position", [](Node& n, Vec2 v, Vec2) { n.SetPosition(v); }},
    {"scale", [](Node& n, Vec2 v, Vec2 rest) { n.SetScale(v * rest); }, ScaleOf},
    {"scaleX", [](Node& n, Vec2 v, Vec2 rest) { n.SetScale(Vec2(v.x * rest.x, n.scale().y)); }, ScaleOf},
    {"scaleY", [](Node& n, Vec2 v, Vec2 rest) { n.SetScale(Vec2(n.scale().x, v.y * rest.y)); }, ScaleOf},
    {"rotation", [](Node& n, Vec2 v, Vec2 rest) { n.SetRotation(v.x + rest.x); },
     [](const Node& n) { return Vec2(n.rotation()); }},
    {"alpha", [](Node& n, Vec2 v, Vec2) { n.SetAlpha(Clamp01(v.x)); }},
    {"width", [](Node& n, Vec2 v, Vec2) { n.SetWidth(v.x); }},
    {"height", [](Node& n, Vec2 v, Vec2) { n.SetHeight(v.y); }},
    {"amount", SetAmount},
    {"visible", [](Node& n, Vec2 v, Vec2) { n.SetVisible(v.x > 0); }},
};

const Transition::Channel& ChannelNamed(std::string_view name) {
    const auto found = std::ranges::find(kChannels, name, &Transition::Channel::name);
    if (found == std::end(kChannels)) throw ContentError("a step cannot move \"{}\"", name);
    return *found;
}

Vec2 ReadValue(const Json& value) {
    return value.IsBool() ? Vec2(value.AsBool() ? 1 : 0) : ReadPair(value);
}

std::vector<Ref<Transition>>& Playing() {
    static std::vector<Ref<Transition>> playing;
    return playing;
}

}  // namespace

Transition::Transition(std::string name, const Json& layout, Panel& item, Node& subject)
    : _name(std::move(name)),
      _loops(layout.Get("loop", false)),
      _automatic(layout.Get("auto", false)),
      _reversesOff(layout.Get("reverse", false)) {
    layout.AllowOnly({"steps", "loop", "auto", "on", "reverse"});
    for (const Json& step : layout["steps"].items()) ReadStep(step, item, subject);
    if (layout.Has("on")) {
        _condition.emplace(layout["on"].AsString(), item);
        _condition->Watch({this, &Transition::FollowCondition});
    }
}

void Transition::ReadStep(const Json& step, Panel& item, Node& subject) {
    Track common{.start = step.Get("delay", 0.0f), .length = step.Get("time", kDefaultStepTime)};
    common.label = step.Get("label", "");
    const std::optional<Ease> ease = ParseEase(step.Get("ease", "OutQuad"));
    if (!ease) throw ContentError("no ease {}", step["ease"].Dump());
    common.ease = *ease;
    common.node = step.Has("of") ? item.GetChild(step["of"].AsString()) : &subject;
    if (!common.node) throw ContentError("no child {}", step["of"].Dump());
    // Counts the delay and the default time as well: a single value with a delay of 1 and no time
    // makes the timeline last 1.3 seconds.
    _duration = std::max(_duration, common.start + common.length);

    for (const auto& [key, values] : step.members()) {
        if (key == "of" || key == "delay" || key == "time" || key == "ease" || key == "label") continue;
        Track track = common;
        track.channel = &ChannelNamed(key);
        // Read before this transition has moved the node, so that playing it again does not scale
        // or turn what is already scaled or turned.
        if (track.channel->rest) track.rest = track.channel->rest(*track.node);
        if (values.IsArray()) {
            for (const Json& value : values.items()) track.values.push_back(ReadValue(value));
            Require(!track.values.empty(), "a step needs values");
            // If a fade in at 0 and a fade out at 2 both showed their first value from the start,
            // the later one would overwrite the earlier.
            track.leads = std::ranges::none_of(_tracks, [&](const Track& earlier) {
                return earlier.node == track.node && earlier.channel == track.channel;
            });
        } else {
            // A single value is set when its time comes.
            track.values = {ReadValue(values)};
            track.leads = false;
        }
        _tracks.push_back(std::move(track));
    }
}

void Transition::Start(int times, float delay, bool reversed, Action onComplete) {
    _playing = true;
    _timesLeft = times;
    _reversed = reversed;
    // A delay is time below zero, during which Advance shows nothing.
    _time = -delay;
    _onComplete = std::move(onComplete);
    // A transition stopped in this frame may still be in the list, so starting it again must not
    // enter it twice.
    if (!std::exchange(_listed, true)) Playing().push_back(this);
    if (delay <= 0) ShowAt(0);
}

void Transition::Stop() {
    // Played in reverse, the end is the layout's first values, because ShowAt mirrors the time.
    if (std::exchange(_playing, false)) ShowAt(_duration);
}

void Transition::SetValue(std::string_view label, Vec2 value) {
    for (Track& track : _tracks) {
        if (track.label == label) track.values.back() = value;
    }
}

void Transition::OnStageChanged(bool onStage) {
    _onStage = onStage;
    if (!onStage) {
        if (_automatic || _condition) Stop();
        // Forgetting the condition makes one that already holds play again on the next return to
        // the stage.
        _conditionHeld = false;
    } else if (_condition) {
        if (_reversesOff) {
            _reversed = false;
            // Puts the item in its off state, which nothing else would show while the condition
            // does not hold.
            ShowAt(0);
        }
        FollowCondition();
    } else if (_automatic) {
        Play();
    }
}

void Transition::FollowCondition() {
    // Only a change goes further, so a repeated notice does not restart the transition.
    if (!_onStage || _conditionHeld == _condition->Holds()) return;
    _conditionHeld = !_conditionHeld;
    if (_conditionHeld) {
        Play();
    } else if (_reversesOff) {
        PlayReverse();
    } else {
        Stop();
    }
}

void Transition::ShowAt(float time) {
    if (_reversed) time = _duration - time;
    for (Track& track : _tracks) {
        Node* node = track.node;
        if (!node || (time < track.start && !track.leads)) continue;
        // A track without length jumps from 0 to 1 at its start, which also avoids a division by
        // zero.
        const float progress = track.length > 0 ? Clamp01((time - track.start) / track.length) : time >= track.start;
        const int last = static_cast<int>(track.values.size()) - 1;
        // With three values and progress 0.75, 0.75 * 2 = 1.5 gives `from` 1 and half the way to
        // the last value. At progress 1 `from` stays 1 and the way is whole. The ease runs anew
        // between each two values.
        const int from = std::clamp(static_cast<int>(progress * last), 0, std::max(last - 1, 0));
        const Vec2 value = LerpUnclamped(track.values[from], track.values[std::min(from + 1, last)],
                                         Eased(track.ease, progress * last - from));
        track.channel->set(*node, value, track.rest);
    }
}

void Transition::Advance(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    if (_time >= _duration) {
        if (_timesLeft != kForever && --_timesLeft <= 0) {
            // Stop comes before the callback, and the callback is taken out before it is called,
            // so it may start this transition again with another one.
            Stop();
            return std::exchange(_onComplete, nullptr)();
        }
        // Keeps what runs past the end: at duration 2, time 2.1 goes on from 0.1.
        _time = _duration > 0 ? std::fmod(_time, _duration) : 0;
    }
    ShowAt(_time);
}

void Transition::AdvanceAll(float seconds) {
    auto& playing = Playing();
    // A callback may start transitions and so lengthen the list. The index survives that, and the
    // fixed count leaves newcomers to the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        Transition* transition = playing[i];
        if (transition && transition->_playing) Guarded("A transition", [&] { transition->Advance(seconds); });
    }
    // Also writes `_listed` back, so that Start can enter a dropped transition again.
    std::erase_if(playing, [](const Ref<Transition>& each) { return !each || !(each->_listed = each->_playing); });
}

}  // namespace quindle::ui
