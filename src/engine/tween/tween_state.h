// A running tween, owned by the list of tweens or by its sequence. Private to this folder.
#pragma once

#include "engine/animation/curve.h"
#include "engine/tween/tween.h"

namespace quindle {

struct TweenState {
    // Shows an eased progress: 0 at the start and 1 at the end.
    using Apply = std::function<void(float)>;
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // Starts a tween. `begin` runs when its delay ends, and answers how to show it from then on.
    static Tween Start(const Object* owner, float duration, std::function<Apply()> begin);

    bool IsActive() const { return !ended && !owner.HasEnded(); }
    float EndTime() const { return loops < 0 ? INFINITY : delay + duration * static_cast<float>(loops); }
    // Shows the tween as it is that long after it was made.
    void Seek(float time);
    void Advance(float delta);
    void Finish();

    Lifetime owner;
    std::function<Apply()> begin;
    Apply apply;
    Action onUpdate;
    Action onComplete;
    Curve ease{Ease::OutQuad};
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    int loopShown = 0;
    Looping loopType = Looping::Restart;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;

    // A sequence's own.
    std::vector<Step> steps;
    float lastAppendTime = 0;
    float timeShown = -1;

private:
    void Show(float progress);
    void ShowSteps(float time);
};

}  // namespace quindle
