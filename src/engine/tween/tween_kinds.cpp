// The kinds of tween: what each one reads when it begins and what it writes at every step.
#include "engine/animation/spline.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_state.h"

namespace quindle::Tweens {
namespace {

using Apply = TweenState::Apply;

// A part of an object's transform.
template <class T>
struct Property {
    // A plain function pointer, so the getters below must be lambdas without captures. `set` is a
    // member pointer, called on the object as `(object->*property.set)(value)`.
    T (*get)(const SceneObject&);
    void (SceneObject::*set)(T);
};

constexpr Property<Vec3> kPosition{[](const SceneObject& o) { return o.Position(); }, &SceneObject::SetPosition};
constexpr Property<Vec3> kLocalPosition{[](const SceneObject& o) { return o.LocalPosition(); },
                                        &SceneObject::SetLocalPosition};
// Unlike position and rotation, scale has only this local form, so both Scale tweens and ScaleAxis
// work on the local scale.
constexpr Property<Vec3> kScale{[](const SceneObject& o) { return o.LocalScale(); }, &SceneObject::SetLocalScale};
constexpr Property<Quat> kRotation{[](const SceneObject& o) { return o.Rotation(); }, &SceneObject::SetRotation};
constexpr Property<Quat> kLocalRotation{[](const SceneObject& o) { return o.LocalRotation(); },
                                        &SceneObject::SetLocalRotation};

// Exact at both ends, and free to overshoot.
template <class T>
T Mix(T from, T to, float t) {
    // Interpolating with floats can miss the target by a rounding error, so a `t` of exactly 1
    // returns `to` itself. Other values are not clamped: from 0 to 10, an ease that reaches 1.1
    // gives 11.
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

// `between(from, t)` gives the property's value at each step.
template <class T, class Between>
Tween Drive(SceneObject* object, Property<T> property, float duration, Between between) {
    // Without an object nothing is started and the caller gets an empty Tween.
    if (!object) return {};
    // The outer lambda is the tween's `begin`, so the start value is read when the delay ends and
    // not when the tween is made. An object that moves from 0 to 3 during the delay is tweened
    // from 3.
    return TweenState::Start(object, duration, [=]() -> Apply {
        return [=, from = property.get(*object)](float t) { (object->*property.set)(between(from, t)); };
    });
}

Tween DriveTo(SceneObject* object, Property<Vec3> property, Vec3 to, float duration) {
    return Drive(object, property, duration, [to](Vec3 from, float t) { return Mix(from, to, t); });
}

Tween DriveTo(SceneObject* object, Property<Quat> property, Quat to, float duration) {
    // Slerp turns along the shorter arc between the two rotations, so a turn of more than half a
    // circle cannot be asked for here; LocalEuler can do that.
    return Drive(object, property, duration, [to](Quat from, float t) { return glm::slerp(from, to, t); });
}

Tween DriveAxis(SceneObject* object, Property<Vec3> property, int axis, float to, float duration) {
    return Drive(object, property, duration, [=](Vec3 from, float t) {
        // Reads the whole vector again at each step and replaces one component, so the other axes
        // keep what other code or another axis tween wrote meanwhile. Only `from[axis]` is used of
        // the start value. `axis` indexes the vector, so it must be 0, 1 or 2.
        Vec3 value = property.get(*object);
        value[axis] = Mix(from[axis], to, t);
        return value;
    });
}

Tween DriveJump(SceneObject* object, Property<Vec3> property, Vec3 to, float height, int jumps, float duration) {
    const auto arc = [=](Vec3 from, float t) {
        // `hop` runs from 0 to 1 within each jump. With 2 jumps, t = 0.25 gives 0.5, the top of
        // the first jump, and t = 0.5 gives 0, back on the straight line. The clamp keeps an
        // overshooting ease from beginning another hop, and at least one jump is made.
        const float hop = glm::fract(Clamp01(t) * static_cast<float>(std::max(jumps, 1)));
        // 4 * hop * (1 - hop) is a parabola that is 0 at both ends and 1 in the middle, so
        // `height` is the peak above the straight line from `from` to `to`.
        return Mix(from, to, t) + kUp * (height * 4 * hop * (1 - hop));
    };
    // Replaces the default OutQuad, which would make the early jumps quicker than the late ones.
    return Drive(object, property, duration, arc).SetEase(Ease::Linear);
}

Tween Progress(const Object* owner, float duration, Apply apply) {
    // There is no start value to read, so `begin` only hands over `apply`. The ends were fixed
    // when the tween was made.
    return TweenState::Start(owner, duration, [apply = std::move(apply)] { return apply; });
}

}  // namespace

Tween Value(const Object* owner, float from, float to, float duration, std::function<void(float)> apply) {
    return Progress(owner, duration, [=](float t) { apply(Mix(from, to, t)); });
}

Tween Vector(const Object* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply) {
    return Progress(owner, duration, [=](float t) { apply(Mix(from, to, t)); });
}

Tween Integer(const Object* owner, int from, int to, float duration, std::function<void(int)> apply) {
    // Works in double because a float holds whole numbers exactly only up to 16777216. The result
    // is rounded to the nearest: from 0 to 5, t = 0.5 gives 2.5, which is shown as 3.
    return Progress(owner, duration, [=](float t) { apply(static_cast<int>(std::lround(Mix<double>(from, to, t)))); });
}

Tween Move(SceneObject* object, Vec3 to, float duration) {
    return DriveTo(object, kPosition, to, duration);
}
Tween LocalMove(SceneObject* object, Vec3 to, float duration) {
    return DriveTo(object, kLocalPosition, to, duration);
}
Tween Scale(SceneObject* object, Vec3 to, float duration) {
    return DriveTo(object, kScale, to, duration);
}
Tween Scale(SceneObject* object, float to, float duration) {
    return Scale(object, Vec3(to), duration);
}
Tween Rotate(SceneObject* object, Quat to, float duration) {
    return DriveTo(object, kRotation, to, duration);
}

Tween LocalRotate(SceneObject* object, Quat to, float duration) {
    return DriveTo(object, kLocalRotation, to, duration);
}

Tween MoveAxis(SceneObject* object, int axis, float to, float duration) {
    return DriveAxis(object, kPosition, axis, to, duration);
}

Tween LocalMoveAxis(SceneObject* object, int axis, float to, float duration) {
    return DriveAxis(object, kLocalPosition, axis, to, duration);
}

Tween ScaleAxis(SceneObject* object, int axis, float to, float duration) {
    return DriveAxis(object, kScale, axis, to, duration);
}

Tween LocalEuler(SceneObject* object, Vec3 from, Vec3 to, float duration) {
    // Mixes the angles and ignores the rotation the object had. A full turn on one axis is
    // therefore really played, where a slerp would see two equal ends and not move.
    return Drive(object, kLocalRotation, duration, [=](Quat, float t) { return FromEuler(Mix(from, to, t)); });
}

Tween Jump(SceneObject* object, Vec3 to, float height, int jumps, float duration) {
    return DriveJump(object, kPosition, to, height, jumps, duration);
}

Tween LocalJump(SceneObject* object, Vec3 to, float height, int jumps, float duration) {
    return DriveJump(object, kLocalPosition, to, height, jumps, duration);
}

Tween Path(SceneObject* object, std::vector<Vec3> points, float duration, int steps) {
    if (!object) return {};
    // `mutable` because the start point is inserted into the lambda's own copy of `points`.
    return TweenState::Start(object, duration, [=]() mutable -> Apply {
        // The path has to begin where the object stands when the delay ends. A first point that
        // equals this position is not doubled, and an empty list becomes that single point.
        if (points.empty() || points.front() != object->Position()) points.insert(points.begin(), object->Position());
        return [object, path = Spline::Through(points, false, steps)](float t) {
            // Progress becomes a distance along the path: on a length of 20, t = 0.5 asks for the
            // point at 10.
            object->SetPosition(path.PointAt(t * path.length()));
        };
    });
}

}  // namespace quindle::Tweens
