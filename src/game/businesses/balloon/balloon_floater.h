// One pooled balloon. It is inflated at the pump, floats on a string above the store or a tourist's hand, and flies
// away when it is let go.
#pragma once

#include "engine/animation/curve.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/park/tourists/carriable_item.h"

namespace quindle {

class Line;
class Model;
class RigidBody;

// Bobs a balloon's body. One tween serves them all, so they bob in step.
class BalloonAutoBuoy : public Component {
public:
    static inline const Vec3 STAND_POS{0, 0.75f, 0};

    void IsBuoy(bool isRolling);

    void Describe(Fields& fields) override { FIELDS(_deltaOffset); }
    void OnStart() override;
    void OnFrame() override;

private:
    static void DoBuyoMove();

    static inline Vec3 _sharedOffset = STAND_POS;
    static inline Tween _tlSharedMover;

    Vec3 _deltaOffset{0};
    bool _isRolling = true;
};

// Gives each body a plain colour or one of the VIP designs, which follow the plain cell in the atlas.
class BalloonTinter : public SingletonMonoBase<BalloonTinter> {
public:
    void Tint(Model& renderer, bool isVip);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

private:
    PropertyBlock MakeBlock(const Color& color, int cell) const;

    int _cntVip = 7;
    // The atlas's columns and rows.
    Vec2 _size{4, 2};
    std::vector<Color> _arrColorNormals;
    std::vector<std::optional<PropertyBlock>> _arrNormalTinters;
    std::vector<std::optional<PropertyBlock>> _arrVipTinter;
};

class BalloonFloater : public Component, public ICarriableItem {
public:
    static constexpr std::string_view CARRY_ANM = "isCarry";
    static constexpr float BALLOON_FLOAT = 16;
    static constexpr float MAX_FOLLOW_DIST = 6;
    static inline const Vec3 RDM_DROP_PARAMS{0.1f, 20, 40};
    // How much harder it is pulled the further it lags; set by the park.
    static inline std::optional<Curve> curveFollow;

    // Borrows one from the pool, untethered.
    static BalloonFloater* Fetch(bool isVip, bool isMaking);
    void PutBack();

    bool isVip() const { return _isVip; }
    void InitOutlook(bool isVip, bool isMaking);
    // Ties the string to the target; the balloon glides to that offset from it.
    void Tether(SceneObject* target, Vec3 offset);
    void SetFlyAway(bool flyAway);

    void Token(SceneObject* host) override;
    void BeDropped(float delay) override;
    std::string_view AnmName() const override { return CARRY_ANM; }
    HumanBone BoneFollow2() const override { return HumanBone::RightHand; }
    Vec3 rdmParams() const override { return RDM_DROP_PARAMS; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnPhysicsStep() override;
    // After the hand has moved, or the string would trail behind it.
    void OnAfterMovement() override;

private:
    void UpdateBalloonState();
    void Follow();
    void Drift();
    void PointUp(Vec3 up);

    Ref<BalloonAutoBuoy> _buoy;
    Ref<Line> _render;
    Ref<SceneObject> _tfBottom;
    float _speedFollow = 0.2f;

    bool _flyAway = true;
    bool _isVip = false;
    bool _isMaking = false;
    Ref<SceneObject> _tfTarget;
    Vec3 _offset{0};
    Ref<RigidBody> _rigBall;
    float _rdmH = 0;
};

}  // namespace quindle
