// Tweens change something smoothly over time. Each belongs to an owner and ends silently when the owner is destroyed;
// it goes on while the owner is only hidden. A tween of a scene object belongs to that object.
//
//   _tlFade.Kill();
//   _tlFade = Tweens::Scale(object(), 1, 0.5f).SetEase(Ease::OutBack).OnComplete({this, &Berth::OnShown});
//   Tweens::Value(this, 0, 1, 2, [this](float ratio) { Draw(ratio); }).SetDelay(1);
//   Tweens::Sequence(this).Append(Tweens::Move(...)).AppendInterval(0.5f).Append(Tweens::Move(...));
#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/fields.h"
#include "engine/tween/ease.h"

namespace quindle {

class Curve;
class SceneObject;
struct TweenState;

enum class Looping { Restart, Yoyo, Incremental };
ENUM_NAMES(Looping, Restart, Yoyo, Incremental);

// A copyable handle. Every operation is safe, and does nothing, on an empty one or once the tween has ended, and may
// be used from the tween's own callbacks. Dropping the handle does not stop the tween.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // The ease is OutQuad unless set; for jumps and sequences, Linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Looping type = Looping::Restart) const;
    Tween UseUnscaledTime(bool unscaled = true) const;
    // After each step.
    Tween OnUpdate(Action action) const;
    // After the last step, when the tween already counts as ended.
    Tween OnComplete(Action action) const;

    // For sequences, which take over the tweens handed to them. Append starts after all that is there, Join together
    // with the one appended last, Insert at a time of its own.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    // Not ended, though perhaps paused or still in its delay.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // With `complete` it first jumps to its end and reports completion, unless it loops for ever.
    void Kill(bool complete = false) const;

private:
    std::weak_ptr<TweenState> _state;
};

namespace Tweens {

// With a null owner these last for the life of the program.
Tween Value(const Object* owner, float from, float to, float duration, std::function<void(float)> apply);
Tween Vector(const Object* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply);
// Rounds to the nearest whole number.
Tween Integer(const Object* owner, int from, int to, float duration, std::function<void(int)> apply);
Tween Delay(float seconds, Action action);
Tween Sequence(const Object* owner);

// These start from wherever the object is when their delay ends.
Tween Move(SceneObject* object, Vec3 to, float duration);
Tween LocalMove(SceneObject* object, Vec3 to, float duration);
// One coordinate (0 x, 1 y, 2 z), leaving the others free.
Tween MoveAxis(SceneObject* object, int axis, float to, float duration);
Tween LocalMoveAxis(SceneObject* object, int axis, float to, float duration);
Tween Scale(SceneObject* object, Vec3 to, float duration);
Tween Scale(SceneObject* object, float to, float duration);
Tween ScaleAxis(SceneObject* object, int axis, float to, float duration);
// By the shortest way.
Tween Rotate(SceneObject* object, Quat to, float duration);
Tween LocalRotate(SceneObject* object, Quat to, float duration);
// Each Euler angle as a plain number, so it turns the full way even past 360 degrees.
Tween LocalEuler(SceneObject* object, Vec3 from, Vec3 to, float duration);
// Arcs that rise `height` above the straight line.
Tween Jump(SceneObject* object, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(SceneObject* object, Vec3 to, float height, int jumps, float duration);
// Along a spline from the object's position through the world points, in `steps` straight pieces between each two.
Tween Path(SceneObject* object, std::vector<Vec3> points, float duration, int steps = 10);

// Every tween that belongs to the owner.
void KillAll(const Object* owner, bool complete = false);
int ActiveCount();

}  // namespace Tweens
}  // namespace quindle
