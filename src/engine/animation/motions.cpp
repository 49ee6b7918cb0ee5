/*
 * Moves objects without clips. A Motion turns time into a phase from 0 to 1 and hands it to Show,
 * where each kind places the object from that phase alone, so nothing accumulates from frame to
 * frame. KeepLevel and PopIn stand apart: one corrects its rotation after movement, the other
 * starts a tween when enabled.
 */
#include "engine/animation/motions.h"

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/tween/tween.h"

namespace quindle {

void Motion::Describe(Fields& fields) {
    fields("period", _period)("phase", _phase);
}
void Motion::Validate() const {
    Require(_period != 0, "the period must not be 0");
}

void Motion::OnStart() {
    _rest = {object()->LocalPosition(), object()->LocalRotation()};
    _clock = object()->GetInParents<Animator>();
}

void Motion::OnFrame() {
    // An Animator found above sets the pace, so disabling it or setting its speed to 0 also
    // freezes the motions below it.
    const float speed = !_clock ? 1 : _clock->IsEnabled() ? _clock->speed() : 0;
    // With period 4, a delta of 0.02 at speed 1 adds 0.005. A negative period passes Validate and
    // makes the phase fall instead.
    _phase = Wrap(_phase + Time::Delta() * speed / _period, 1);
    Show(_phase);
}

REGISTER_COMPONENT(SplinePath);

void SplinePath::Describe(Fields& fields) {
    fields("points", _points)("closed", _closed)("bezier", _bezier);
}

void SplinePath::Validate() const {
    Require(_points.size() >= 2, "a path needs two points or more");
    // An open path of two anchors has 4 points, and each further anchor adds 3. A closed one also
    // needs handles for the way back, so two anchors make 6.
    Require(!_bezier || _points.size() % 3 == (_closed ? 0 : 1), "a Bezier path has two handles between its anchors");
}

const Spline& SplinePath::spline() const {
    // Built at first use and then kept, so the points must be in place before anyone asks for the
    // path.
    if (!_spline) _spline = _bezier ? Spline::Bezier(_points, _closed) : Spline::Through(_points, _closed);
    return *_spline;
}

namespace {

// Zero at phases 0 and 0.5, so the motions built on it pass through rest there and reach their
// extremes at 0.25 and 0.75.
float Sway(float phase) {
    return std::sin(phase * 2 * kPi);
}

// One full turn about a local axis each period.
class Spin : public Motion {
public:
    void Describe(Fields& fields) override {
        Motion::Describe(fields);
        fields("axis", _axis);
    }

private:
    void Show(float phase) override { object()->SetLocalRotation(rest().rotation * AngleAxis(phase * 360, _axis)); }

    Vec3 _axis = kUp;
};

// Rocks to either side by Euler angles.
class Swing : public Motion {
public:
    void Describe(Fields& fields) override {
        Motion::Describe(fields);
        fields("angle", _angle);
    }

private:
    void Show(float phase) override { object()->SetLocalRotation(rest().rotation * FromEuler(_angle * Sway(phase))); }

    Vec3 _angle{0, 0, 10};
};

// Floats to either side by an offset.
class Bob : public Motion {
public:
    void Describe(Fields& fields) override {
        Motion::Describe(fields);
        fields("offset", _offset);
    }

private:
    void Show(float phase) override { object()->SetLocalPosition(rest().position + _offset * Sway(phase)); }

    Vec3 _offset{0, 0.2f, 0};
};

// Grows and shrinks by a share of its size.
class Pulse : public Motion {
public:
    void Describe(Fields& fields) override {
        Motion::Describe(fields);
        fields("amount", _amount);
    }
    // The rest pose holds only position and rotation, so the size is kept here. Read while a PopIn
    // on the same object was still growing, it would be too small.
    void OnWake() override { _size = object()->LocalScale(); }

private:
    void Show(float phase) override { object()->SetLocalScale(_size * (1.0f + _amount * Sway(phase))); }

    Vec3 _amount{0.08f};
    Vec3 _size{1};
};

// Travels a path once each period, facing along it.
class FollowPath : public Motion {
public:
    void Describe(Fields& fields) override {
        Motion::Describe(fields);
        fields("path", _path)("behind", _behind)("pace", _pace);
    }
    void Validate() const override {
        Motion::Validate();
        Require(_path, "it needs a path");
    }

private:
    void Show(float phase) override {
        // `_behind` is taken off after the pace is applied, so it stays a fixed length along the
        // path: at phase 0.5 of a path 50 long, a linear pace and 4 behind give 21. Near the start
        // the distance can be negative and is passed on as it is.
        const float distance = _pace.Evaluate(phase) * _path->length() - _behind;
        object()->SetPosition(_path->PointAt(distance));
        object()->LookAlong(_path->DirectionAt(distance));
    }

    Ref<SplinePath> _path;
    // Lets the cars of a train keep their distance whatever the pace.
    float _behind = 0;
    Curve _pace{Ease::Linear};
};

// Hangs level whatever its parent does, like the cabin of a big wheel.
class KeepLevel : public Component {
public:
    void OnAfterMovement() override {
        // Where the object's resting forward points now. A parent turning about that direction
        // leaves it unchanged, and dropping the height below removes any tilt, so only the heading
        // follows the parent.
        const Vec3 axle = object()->parent()->Rotation() * (_rest * kForward);
        object()->LookAlong({axle.x, 0, axle.z});
    }
    void OnWake() override { _rest = object()->LocalRotation(); }
    void Validate() const override { Require(object()->parent(), "it needs a parent to hang from"); }

private:
    Quat _rest;
};

// Springs up from nothing whenever it is shown.
class PopIn : public Component {
public:
    void Describe(Fields& fields) override { fields("duration", _duration)("delay", _delay)("ease", _ease); }
    void OnEnable() override {
        // Must be read before the scale is set to 0, as it is the size to grow to.
        const Vec3 size = object()->LocalScale();
        object()->SetLocalScale(0);
        _tween = Tweens::Scale(object(), size, _duration).SetEase(_ease).SetDelay(_delay);
    }
    // The next OnEnable takes the scale it finds as the full size, so a tween must not be left
    // half done when the object is hidden.
    void OnDisable() override { _tween.Kill(true); }

private:
    float _duration = 0.35f;
    float _delay = 0;
    Curve _ease{Ease::OutBack};
    Tween _tween;
};

REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Swing);
REGISTER_COMPONENT(Bob);
REGISTER_COMPONENT(Pulse);
REGISTER_COMPONENT(FollowPath);
REGISTER_COMPONENT(KeepLevel);
REGISTER_COMPONENT(PopIn);

}  // namespace
}  // namespace quindle
