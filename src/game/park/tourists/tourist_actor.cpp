/*
 * Connects a tourist to the animator of its figure. A figure arrives through InitOutlook or
 * InsertOutlook, and both end in OnOutlookInsert, which gives the animator its controller, speed
 * and first emote time. Afterwards OnFrame plays random emotes, and flags and triggers pass
 * through to the animator. Without an animator these calls do nothing.
 */
#include "game/park/tourists/tourist_actor.h"

#include "engine/core/random.h"
#include "foundation/packs/embedded_asset_hub.h"

namespace quindle {
namespace {

constexpr int kEmoteCount = 6;
constexpr float kSoonestFirstEmote = 3;
constexpr float kSoonestNextEmote = 30;
constexpr float kLatestEmote = 60;
constexpr float kVipSize = 2;

}  // namespace

REGISTER_COMPONENT(TouristActor);
REGISTER_COMPONENT(VipTouristActor);

void TouristActor::OnWake() {
    _handleInit = true;
}

void TouristActor::InitOutlook() {
    PuppetCharBase::InitOutlook();
    OnOutlookInsert();
}

void TouristActor::InsertOutlook(SceneObject* model) {
    // The old figure is released while the pointer still refers to it; the next line overwrites
    // it.
    ReleaseOutlook();
    _objPuppetChar = model;
    InitRelay();
    ActivePuppet(false);
    if (_anmChar) _anmChar->SetEnabled(true);
    OnOutlookInsert();
}

// A VIP overrides this to return the controller its animator already has, so a VIP figure keeps
// its own. That override needs an animator, which OnOutlookInsert checks first.
AssetRef<AnimController> TouristActor::anmCtrlTourist() const {
    return EmbeddedAssetHub::inst()->anmCtrlTourist;
}

void TouristActor::OnOutlookInsert() {
    if (!_anmChar) return;
    _anmChar->SetController(anmCtrlTourist());
    // The speed may have been set before this figure came, so the remembered value is applied
    // again.
    _anmChar->SetSpeed(_anmSpeed);
    _time2RdmEmo = Time::Now() + Random::Range(kSoonestFirstEmote, kLatestEmote);
}

void TouristActor::OnFrame() {
    if (_anmChar && Time::Now() > _time2RdmEmo) PlayRandomEmo();
}

void TouristActor::PlayRandomEmo() {
    _time2RdmEmo = Time::Now() + Random::Range(kSoonestNextEmote, kLatestEmote);
    // The kind is set before the trigger, so that the animator has it when the emote starts.
    if (_anmChar) _anmChar->SetInt("typeEmo", Random::Range(0, kEmoteCount));
    PlayTrigger("playEmo");
}

SceneObject* TouristActor::objAnm() const {
    return _anmChar ? _anmChar->object() : nullptr;
}

SceneObject* TouristActor::GetBoneTransform(HumanBone bone) const {
    return _anmChar ? _anmChar->Bone(bone) : nullptr;
}

void TouristActor::UpdateAnmSpeed(float speed) {
    _anmSpeed = speed;
    if (_anmChar) _anmChar->SetSpeed(speed);
}

// Keeps at most one carry flag set: the previous one is cleared before the new name replaces it.
// An empty name, as ClearCarryItem passes, only clears.
void TouristActor::SetCarryItem(std::string_view flag, bool value) {
    SetFlag(_strCarryItemName, false);
    _strCarryItemName = flag;
    SetFlag(flag, value);
}

void TouristActor::SetFlag(std::string_view name, bool value) {
    if (_anmChar && !name.empty()) _anmChar->SetBool(name, value);
}

void TouristActor::PlayTrigger(std::string_view name) {
    if (_anmChar) _anmChar->SetTrigger(name);
}

void VipTouristActor::OnWake() {
    TouristActor::OnWake();
    _sizeOutlook = kVipSize;
}

SceneObject* VipTouristActor::ApplyOutlook() {
    return EmbeddedAssetHub::inst()->GenVipChar(_markVip);
}

}  // namespace quindle
