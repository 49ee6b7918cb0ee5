/*
 * Takes pooled balloons through three states: being made, on a string and flying away. SetFlyAway
 * switches the physics and, through UpdateBalloonState, the string and the bobbing. After the
 * frame's movement a balloon follows its target or, once loose, drifts, while the physics step
 * lifts it. Fetch dresses a balloon, Tether ties it, and BeDropped lets it go and sends it back to
 * the pool. The bobbing offset and the tints are shared between balloons.
 */
#include "game/businesses/balloon/balloon_floater.h"

#include "engine/animation/noise.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lines.h"
#include "engine/render/model.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

const Vec3 kBobTop{0, 1, 0};
constexpr float kBobSeconds = 2;
constexpr float kShortestCarry = 1.5f, kLongestCarry = 2;

}  // namespace

REGISTER_COMPONENT(BalloonAutoBuoy);
REGISTER_COMPONENT(BalloonTinter);
REGISTER_COMPONENT(BalloonFloater);

void BalloonAutoBuoy::OnStart() {
    if (!_tlSharedMover) DoBuyoMove();
}

void BalloonAutoBuoy::DoBuyoMove() {
    // Tied to no component, so the shared bobbing does not depend on the balloon that happened to
    // start it.
    _tlSharedMover = Tweens::Vector(nullptr, STAND_POS, kBobTop, kBobSeconds, [](Vec3 at) { _sharedOffset = at; })
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::kForever, Looping::Yoyo);
}

void BalloonAutoBuoy::OnFrame() {
    if (_isRolling) object()->SetLocalPosition(_sharedOffset + _deltaOffset);
}

void BalloonAutoBuoy::IsBuoy(bool isRolling) {
    _isRolling = isRolling;
    // Returns to the resting height either way, so a balloon that stops bobbing does not freeze in
    // mid-swing.
    object()->SetLocalPosition(STAND_POS);
}

void BalloonTinter::Describe(Fields& fields) {
    FIELDS(_arrColorNormals, _cntVip, _size);
    SingletonMonoBase::Describe(fields);
}

void BalloonTinter::Validate() const {
    Require(!_arrColorNormals.empty(), "it needs a colour");
    // Must be less, not equal, because the plain look takes a cell too: 7 designs fill an atlas of
    // 4 by 2.
    Require(_cntVip > 0 && static_cast<float>(_cntVip) < _size.x * _size.y, "the designs must fit into the atlas");
}

void BalloonTinter::OnWake() {
    SingletonMonoBase::OnWake();
    _arrNormalTinters.resize(_arrColorNormals.size());
    _arrVipTinter.resize(_cntVip);
}

void BalloonTinter::Tint(Model& renderer, bool isVip) {
    auto& blocks = isVip ? _arrVipTinter : _arrNormalTinters;
    const int index = Random::Index(blocks.size());
    // Design 0 lies in cell 1, after the plain cell 0. A block is built when its slot is first
    // drawn and then reused by later balloons with the same look.
    if (!blocks[index]) blocks[index] = isVip ? MakeBlock(Color(), index + 1) : MakeBlock(_arrColorNormals[index], 0);
    renderer.SetPropertyBlock(*blocks[index]);
}

PropertyBlock BalloonTinter::MakeBlock(const Color& color, int cell) const {
    const int columns = static_cast<int>(_size.x);
    PropertyBlock block;
    block.SetColor("_Color", color);
    // Scale first, then offset. In an atlas of 4 by 2, cell 6 is column 2, row 1, which gives a
    // scale of 0.25 by 0.5 and an offset of 0.5 by 0.5.
    block.SetVector("_MainTex_ST", Vec4(1.f / _size, Vec2(cell % columns, cell / columns) / _size));
    return block;
}

void BalloonFloater::Describe(Fields& fields) {
    FIELDS(_buoy, _render, _tfBottom, _speedFollow, _isVip, _isMaking, _flyAway, _tfTarget);
}

void BalloonFloater::Validate() const {
    Require(_buoy && _buoy->object()->Get<Model>() && _render && _tfBottom, "it needs its body, string and knot");
    Require(object()->Get<RigidBody>() && object()->Get<Collider>(), "it needs a rigid body and a collider");
}

void BalloonFloater::OnWake() {
    _rigBall = object()->Get<RigidBody>();
}

BalloonFloater* BalloonFloater::Fetch(bool isVip, bool isMaking) {
    auto* balloon = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::BALLOON)->Get<BalloonFloater>();
    balloon->InitOutlook(isVip, isMaking);
    return balloon;
}

void BalloonFloater::PutBack() {
    // A pooled balloon must not go on following its former target.
    _tfTarget = nullptr;
    if (ObjectPooler* pools = ObjectPooler::inst()) pools->PutBack2Pool(ObjectPoolerTags::BALLOON, object());
}

void BalloonFloater::InitOutlook(bool isVip, bool isMaking) {
    _isVip = isVip;
    _isMaking = isMaking;
    // Ends any flight from the last use. _isMaking has to be set by now, since this call reads it
    // to decide on string and bobbing.
    SetFlyAway(false);
    SetLayerIncludeChildren(object(), ZenkLayers::STORESTUFF);
    BalloonTinter::inst()->Tint(*_buoy->object()->Get<Model>(), isVip);
}

void BalloonFloater::Tether(SceneObject* target, Vec3 offset) {
    _tfTarget = target;
    _offset = offset;
    _isMaking = false;
    SetFlyAway(false);
    // Draws the string to the new target at once, instead of showing its old points until the next
    // update.
    Follow();
}

void BalloonFloater::SetFlyAway(bool flyAway) {
    _flyAway = flyAway;
    // On a string the code places the balloon, so it has no collisions and a kinematic body. Once
    // loose, physics moves it and needs both.
    object()->Get<Collider>()->SetEnabled(flyAway);
    _rigBall->SetKinematic(!flyAway);
    UpdateBalloonState();
}

void BalloonFloater::UpdateBalloonState() {
    const bool isOnString = !_flyAway && !_isMaking;
    _render->SetEnabled(isOnString);
    _buoy->IsBuoy(isOnString);
}

void BalloonFloater::Token(SceneObject* host) {
    Tether(host, kUp * Random::Range(kShortestCarry, kLongestCarry));
}

void BalloonFloater::BeDropped(float delay) {
    // Taking the target away here makes a second drop do nothing, so the balloon is not returned
    // twice.
    if (!std::exchange(_tfTarget, nullptr)) return;
    if (delay <= 0) return PutBack();
    SetFlyAway(true);
    ui::Timers::inst()->Add(delay, 1, {this, &BalloonFloater::PutBack});
}

void BalloonFloater::OnPhysicsStep() {
    if (_flyAway) _rigBall->AddForce((kUp + kRight * _rdmH) * BALLOON_FLOAT);
}

void BalloonFloater::OnAfterMovement() {
    _flyAway ? Drift() : Follow();
}

void BalloonFloater::Follow() {
    if (!_tfTarget) return;
    const Vec3 anchor = _tfTarget->Position(), goal = anchor + _offset;
    const float lag = Distance(Position(), goal) / MAX_FOLLOW_DIST;
    const float pull = curveFollow ? Clamp01(curveFollow->Evaluate(lag)) : 0;
    // A lag of 3 out of 6 is 0.5. If the curve answers 0.5 and _speedFollow is 0.2, the balloon
    // covers 0.2 + 0.8 * 0.5 = 0.6 of the remaining way in this frame. Without a curve the share
    // stays at _speedFollow.
    object()->SetPosition(Lerp(Position(), goal, Lerp(_speedFollow, 1.f, pull)));
    // Leans along the line from the anchor, so the body stays in line with its string.
    PointUp(Position() - anchor);
    _render->SetPoint(0, _tfBottom->Position());
    _render->SetPoint(1, anchor);
}

void BalloonFloater::Drift() {
    // Sampled by time alone, so loose balloons sway the same way at the same moment. Taking off a
    // half lets low samples push left and high ones right.
    _rdmH = PerlinNoise(static_cast<float>(Time::Now()), 0) - 0.5f;
    PointUp(Lerp(object()->Up(), kUp, Clamp01(_speedFollow)));
}

// By the shortest turn from upright, which keeps the design facing the camera.
void BalloonFloater::PointUp(Vec3 up) {
    constexpr float kShortest = 0.00001f;
    // A vector of almost no length has no direction to normalise, so the balloon keeps its
    // rotation.
    if (Length(up) >= kShortest) object()->SetRotation(Quat(kUp, glm::normalize(up)));
}

}  // namespace quindle
