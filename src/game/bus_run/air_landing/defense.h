// Things in a level that lie in wait. Each watches the moving targets, works out where they will be after its reaction
// time, and sets off when that is near the point it defends.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "foundation/base/singleton.h"

namespace quindle {

class ITargetUnit {
public:
    virtual ~ITargetUnit() = default;

    virtual float MoveSpeed() const = 0;
    virtual Vec3 MoveDirection() const = 0;
    virtual Vec3 Position() const = 0;
};

// Makes its object a target, by measuring how it moves.
class DefenseTarget : public Component, public ITargetUnit {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float MoveSpeed() const override { return _moveSpeed; }
    Vec3 MoveDirection() const override { return _moveDirection; }
    Vec3 Position() const override { return object()->Position(); }

private:
    Vec3 _lastPosition{0};
    Vec3 _moveDirection{0};
    float _moveSpeed = 0;
};

class DefenseUnitBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override { DieCheck(); }
    void OnDestroy() override;

    bool CheckDefenseCondition(const ITargetUnit& target) const;
    // Only the first call counts.
    void ActivateDefense();

protected:
    virtual void OnReaction() = 0;

    float _destroyDelay = 5;  // from setting off; 0 or less is never
    float _time2Reaction = 5;
    Ref<SceneObject> _defensePoint;

private:
    static constexpr float kNever = -1;

    void DieCheck();

    bool _isActivated = false;
    float _time2Die = kNever;
};

// Glides through its defense point, which it reaches after its reaction time.
class DefenseUnit : public DefenseUnitBase {
protected:
    void OnReaction() override;
};

// Leaps out of the water to above its defense point, and falls back with a roll.
class WhaleDefenseUnit : public DefenseUnitBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnReaction() override;

private:
    float _jumpHeight = 5;
    float _jumpDuration = 2;
    float _fallDuration = 1.5f;
    Curve _jumpCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve _fallCurve{{{0, 0, 0, 0}, {1, 1, 3, 0}}};
};

class DefenseManager : public SingletonMonoBase<DefenseManager> {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    void RegisterDefenseUnit(DefenseUnitBase* unit);
    void UnregisterDefenseUnit(DefenseUnitBase* unit);
    void RegisterTargetUnit(ITargetUnit* target);
    void UnregisterTargetUnit(ITargetUnit* target);
    void CheckDefenseConditions();

    float checkInterval = 0.5f;
    float timeThreshold = 3;

private:
    std::vector<Ref<DefenseUnitBase>> defenseUnits;
    std::vector<Ref<ITargetUnit>> targetUnits;
    float lastCheckTime = 0;
};

}  // namespace quindle
