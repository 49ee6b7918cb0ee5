// Small motions that content puts on props and rides, so that they move without code (docs/animation.md).
// Each keeps time with the nearest animator at or above its object, if there is one: that is how a ride is sped up.
#pragma once

#include "engine/animation/spline.h"
#include "engine/scene/component.h"

namespace quindle {

class Animator;

// Moves its object away from the local pose in which it started, once every `period` seconds.
class Motion : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

protected:
    // Shows the motion at a share 0..1 of its cycle.
    virtual void Show(float phase) = 0;
    const Pose& rest() const { return _rest; }

private:
    float _period = 2;
    float _phase = 0;
    Pose _rest;
    Ref<Animator> _clock;
};

// A smooth path in its object's space.
class SplinePath : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    // In local space.
    const Spline& spline() const;
    float length() const { return spline().length(); }
    // In world space, at a local distance.
    Vec3 PointAt(float distance) const { return object()->ToWorld(spline().PointAt(distance)); }
    Vec3 DirectionAt(float distance) const { return object()->Rotation() * spline().DirectionAt(distance); }

private:
    std::vector<Vec3> _points;
    bool _closed = false;
    bool _bezier = false;
    mutable std::optional<Spline> _spline;
};

}  // namespace quindle
