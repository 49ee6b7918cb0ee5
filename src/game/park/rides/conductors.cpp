/*
 * Puts workers on the park's posts, takes them off again, and plays what is seen and heard of
 * their work. In Move2Sit a hired worker is placed on the post and goes on duty in the same call,
 * while the player's avatar is set to follow the post and OnDuty is not called there.
 */
#include "game/park/rides/conductors.h"

#include "engine/animation/animator.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"
#include "game/park/avatar/park_player.h"
#include "windows/world_ui_probe.h"

namespace quindle {
namespace {

constexpr float kCutHeardWithin = 8;

void LightPost(const SceneObject& sit, bool lit) {
    // The probe, its panel and the controller may each be missing, and then the post keeps its
    // look. Page 1 is lit, page 0 unlit.
    ZenkWorldUIProbe* probe = sit.GetInChildren<ZenkWorldUIProbe>();
    const ui::Panel* widget = probe ? probe->ui() : nullptr;
    if (ui::Controller* state = widget ? widget->GetController("ctrlState") : nullptr) state->SetPage(lit ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(WaiterBase);
REGISTER_COMPONENT(Conductor);
REGISTER_COMPONENT(GhostConductor);
REGISTER_COMPONENT(PlayerConductor);

AssetRef<ConductorData> ConductorData::Load(const AssetData& data) {
    return std::make_shared<ConductorData>(FromJson<ConductorData>(data.ParseJson()));
}

void WaiterBase::Describe(Fields& fields) {
    FIELDS(_info, _anmConductor, _eftLazy);
}

void WaiterBase::Validate() const {
    Require(_info != nullptr, "a worker needs its _info");
}

void WaiterBase::Move2Sit(SceneObject* sit) {
    // The body is the parent of this object. Without one nothing moves, but the worker still goes
    // on duty.
    if (SceneObject* body = object()->parent()) SyncGlobalPosAndFacing(body, sit);
    OnDuty();
}

void WaiterBase::LeaveSit(SceneObject*) {
    ChangeLazyState(false);
}

void WaiterBase::ChangeLazyState(bool lazy) {
    if (_eftLazy) _eftLazy->SetActive(lazy);
}

void WaiterBase::SetAnmBool(std::string_view name, bool value) {
    if (_anmConductor && !name.empty()) _anmConductor->SetBool(name, value);
}

void Conductor::PlayCutTicket() {
    if (_anmConductor) _anmConductor->SetTrigger("cut");
    const ParkPlayerCenter* players = ParkPlayerCenter::inst();
    // The animation plays at any distance; the sound needs the player closer than 8 units, so at
    // exactly 8 it is silent.
    if (players && Distance(players->PosPlayer(), Position()) < kCutHeardWithin)
        SoundCache::PlayOneShot(SoundCache::cutTicket);
}

void PlayerConductor::Describe(Fields& fields) {
    Conductor::Describe(fields);
    FIELDS(_speed2Sit);
}

void PlayerConductor::Move2Sit(SceneObject* sit) {
    LightPost(*sit, true);
    if (ParkPlayer* player = ParkPlayer::inst()) {
        player->FollowTarget(sit, _speed2Sit);
        player->DelayHideVehicle();
    }
}

void PlayerConductor::LeaveSit(SceneObject* sit) {
    LightPost(*sit, false);
    if (ParkPlayer* player = ParkPlayer::inst()) {
        player->StopFollow(sit);
        player->DelayShowVehicle();
    }
}

void PlayerConductor::PlayCutTicket() {
    Conductor::PlayCutTicket();
    VibrateUtil::Play();
}

}  // namespace quindle
