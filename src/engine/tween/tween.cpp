/*
 * Keeps the tweens in one list and moves them on each frame. AdvanceTweens gives a tween its time
 * delta, Advance turns that into a position for Seek, and Seek works out the round and the eased
 * progress, which Show passes to the tween's function or to a sequence's steps. Steps are tweens
 * too, but their sequence drives them instead of the list. Handles are weak and keep no state
 * alive.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_loop.h"
#include "engine/tween/tween_state.h"

namespace quindle {
namespace {

// Grows in Start and shrinks only at the end of AdvanceTweens, so an index stays valid while
// callbacks start or kill tweens.
std::vector<std::shared_ptr<TweenState>> tweens;

bool RunsByItself(const TweenState& tween) {
    return tween.IsActive() && !tween.inSequence;
}

void AdvanceTweens() {
    // A tween that a callback starts takes its first step in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!RunsByItself(tween) || tween.paused) continue;
        const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!Guarded("A tween", [&] { tween.Advance(delta); })) tween.ended = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return !RunsByItself(*tween); });
}

FRAME_STEP(Phase::Tweens, AdvanceTweens);

template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock(); state && state->IsActive()) change(*state);
    return Tween(handle);
}

}  // namespace

Tween TweenState::Start(const Object* owner, float duration, std::function<Apply()> begin) {
    TweenState& tween = *tweens.emplace_back(std::make_shared<TweenState>());
    if (owner) tween.owner = owner->lifetime();
    tween.duration = std::max(duration, 0.0f);
    tween.begin = std::move(begin);
    return Tween(tweens.back());
}

void TweenState::Advance(float delta) {
    elapsed += delta;
    if (elapsed < delay) return;
    Seek(elapsed);
    if (elapsed >= EndTime()) Finish();
}

void TweenState::Finish() {
    // A callback during Seek may already have ended the tween, and completion must not be reported
    // after that.
    if (!IsActive()) return;
    ended = true;
    onComplete();
}

void TweenState::Seek(float time) {
    // Runs once, at the first Seek, so start values are read when the delay is over.
    if (begin) apply = std::exchange(begin, nullptr)();

    // At the end the last round counts as full, not a new one as begun: 3 loops give cycles 3,
    // loop 2 and share 1. Earlier, with delay 1 and duration 2, time 3.5 gives cycles 1.25, loop 1
    // and share 0.25, which Yoyo turns into 0.75.
    const bool atEnd = time >= EndTime() || duration == 0;
    const float cycles = atEnd ? static_cast<float>(std::max(loops, 1)) : std::max(time - delay, 0.0f) / duration;
    const int loop = static_cast<int>(cycles) - (atEnd ? 1 : 0);
    const auto directed = [this](int index, float share) {
        return loopType == Looping::Yoyo && index % 2 == 1 ? 1 - share : share;
    };
    if (loop != loopShown && !steps.empty()) {
        // The steps finish the old round before they begin the new one.
        Show(directed(loopShown, 1));
        // Rewinds the steps, last first. The time is below 0 so that a step of no length at 0 is
        // crossed again in the new round.
        if (loopType != Looping::Yoyo) ShowSteps(-1);
    }
    loopShown = loop;

    const float progress = ease.Evaluate(directed(loop, cycles - static_cast<float>(loop)));
    // An incremental tween halfway through its third round shows 2.5. Steps need a place within
    // the sequence, so they get no offset.
    Show(loopType == Looping::Incremental && steps.empty() ? progress + static_cast<float>(loop) : progress);
    if (IsActive()) onUpdate();
}

void TweenState::Show(float progress) {
    if (apply) apply(progress);
    if (!steps.empty()) ShowSteps(progress * duration);
}

void TweenState::ShowSteps(float time) {
    const float before = std::exchange(timeShown, time);
    const bool forwards = time >= before;
    for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
        // A copy, since a callback may insert a step and so reallocate the list.
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        TweenState& tween = *step.tween;
        const float end = step.start + tween.EndTime();
        // The step's end is excluded: for a step from 1 to 3, moving from 2.5 to 3 shows and
        // completes it, and 3 to 3.5 passes it by.
        const bool crossed = std::max(before, time) >= step.start + tween.delay && std::min(before, time) < end;
        if (!crossed || !tween.IsActive()) continue;
        tween.Seek(time >= end ? tween.EndTime() : time - step.start);
        // Finish would mark the step as ended, and later rounds would then skip it.
        if (forwards && time >= end && tween.IsActive() && IsActive()) tween.onComplete();
    }
}

Tween Tween::SetEase(Ease ease) const {
    return SetEase(Curve(ease));
}

Tween Tween::SetEase(const Curve& curve) const {
    return With(_state, [&](TweenState& tween) {
        if (!curve.IsEmpty()) tween.ease = curve;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return With(_state, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Looping type) const {
    return With(_state, [&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::UseUnscaledTime(bool unscaled) const {
    return With(_state, [&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::OnUpdate(Action action) const {
    return With(_state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With(_state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::Insert(float time, const Tween& step) const {
    return With(_state, [&](TweenState& sequence) {
        const auto tween = step._state.lock();
        if (!tween) return;
        tween->inSequence = true;
        tween->loops = std::max(tween->loops, 1);  // A step without end would hold up the rest.
        sequence.steps.push_back({time, tween});
        // The length is reckoned here, so a step's delay and loops count only if set before it is
        // inserted.
        sequence.duration = std::max(sequence.duration, time + tween->EndTime());
    });
}

Tween Tween::Append(const Tween& step) const {
    // After a step of 2 seconds, Append puts the next at 2; a Join of 4 seconds also starts at 2,
    // and the Append after that at 6.
    With(_state, [](TweenState& sequence) { sequence.lastAppendTime = sequence.duration; });
    return Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return With(_state, [&](TweenState& sequence) { Insert(sequence.lastAppendTime, step); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Tweens::Delay(seconds, nullptr));
}
Tween Tween::AppendCallback(Action action) const {
    return Append(Tweens::Delay(0, std::move(action)));
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state.lock()->paused;
}

void Tween::Pause() const {
    With(_state, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    With(_state, [](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill(bool complete) const {
    With(_state, [complete](TweenState& tween) {
        // A tween that completes itself from its last step is already showing its end.
        if (complete && tween.loops > 0 && tween.elapsed < INFINITY) {
            // Set before Seek, so that a callback that completes the tween again does not seek
            // again.
            tween.elapsed = INFINITY;
            tween.Seek(tween.EndTime());
        }
        if (complete && tween.loops > 0) tween.Finish();
        tween.ended = true;
    });
}

namespace Tweens {

Tween Delay(float seconds, Action action) {
    return TweenState::Start(nullptr, seconds, nullptr).OnComplete(std::move(action));
}

Tween Sequence(const Object* owner) {
    // Progress times duration is the time the steps see, so Linear keeps their own pace. The
    // duration of 0 grows with each Insert that reaches further.
    return TweenState::Start(owner, 0, nullptr).SetEase(Ease::Linear);
}

void KillAll(const Object* owner, bool complete) {
    for (size_t i = 0, count = tweens.size(); owner && i < count; ++i) {
        // Steps are left to their sequence, which may have another owner.
        if (tweens[i]->owner == owner->lifetime() && !tweens[i]->inSequence) Tween(tweens[i]).Kill(complete);
    }
}

int ActiveCount() {
    return static_cast<int>(std::ranges::count_if(tweens, [](const auto& tween) { return RunsByItself(*tween); }));
}

}  // namespace Tweens
}  // namespace quindle
