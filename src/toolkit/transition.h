// A timeline that moves some children of an item, on unscaled time. The item's panel owns it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "toolkit/controller.h"

namespace quindle::ui {

class Node;

class Transition : public Object {
public:
    static constexpr int kForever = -1;

    // Steps that name no child of `item` move `subject`. Throws ContentError.
    Transition(std::string name, const Json& layout, Panel& item, Node& subject);

    const std::string& name() const { return _name; }
    float duration() const { return _duration; }
    bool playing() const { return _playing; }

    // Each starts afresh. Without a count it plays once, or for ever when the layout makes it loop.
    void Play(Action onComplete = nullptr) { Start(DefaultTimes(), 0, false, std::move(onComplete)); }
    void Play(int times, float delay, Action onComplete = nullptr) {
        Start(times, delay, false, std::move(onComplete));
    }
    void PlayReverse(Action onComplete = nullptr) { Start(DefaultTimes(), 0, true, std::move(onComplete)); }
    // Jumps to the end without calling back.
    void Stop();
    // Replaces the last value of the step with that label.
    void SetValue(std::string_view label, Vec2 value);

    // For the item's panel and the frame loop.
    void OnStageChanged(bool onStage);
    void Abandon() { _playing = false; }
    static void AdvanceAll(float seconds);

    struct Channel;

private:
    struct Track {
        Ref<Node> node;
        const Channel* channel = nullptr;
        std::vector<Vec2> values;
        float start = 0;
        float length = 0;
        Ease ease = Ease::OutQuad;
        std::string label;
        // The first track of a channel also shows its first value while it waits.
        bool leads = true;
        // The layout's own scale or rotation, which the values are relative to.
        Vec2 rest;
    };

    void ReadStep(const Json& step, Panel& item, Node& subject);
    int DefaultTimes() const { return _loops ? kForever : 1; }
    void Start(int times, float delay, bool reversed, Action onComplete);
    void Advance(float seconds);
    void ShowAt(float time);
    void FollowCondition();

    std::string _name;
    std::vector<Track> _tracks;
    float _duration = 0;
    bool _loops = false;
    bool _automatic = false;
    std::optional<PageCondition> _condition;
    bool _reversesOff = false;
    bool _conditionHeld = false;
    bool _onStage = false;

    bool _playing = false;
    bool _listed = false;
    bool _reversed = false;
    int _timesLeft = 0;
    float _time = 0;
    Action _onComplete;
};

}  // namespace quindle::ui
