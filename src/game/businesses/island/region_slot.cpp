/*
 * Ties the purchase of a region to the island's saved state and keeps the trader beside a region
 * that is for sale. A slot derives its id from its region number and opens the region in the
 * island model just before it unlocks. Pads add their place to a shared list when they are enabled
 * and take it out when they are disabled, and each change makes the trader choose his place again.
 */
#include "game/businesses/island/region_slot.h"

#include "engine/core/random.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/pools/object_pooler_tags.h"
#include "foundation/sound/sound_cache.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/state/bus_park_model.h"
#include "game/state/tropical_island_model.h"

namespace quindle {
namespace {

constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.33f;
constexpr float kSoundGap = 0.06f;

}  // namespace

REGISTER_COMPONENT(RegionSlot);
REGISTER_COMPONENT(RegionSlotUnlockerProbe);
REGISTER_COMPONENT(RegionTrader);
REGISTER_COMPONENT(StarChip);

void RegionSlot::Describe(Fields& fields) {
    SlotBase::Describe(fields);
    FIELDS(_regionNum, _tfEftPos);
}

void RegionSlot::OnStart() {
    // The id is one less than the region's number, so number 3 gives slot 2. It is set before the
    // base start runs, so that the base finds it in place.
    _slotId = RegionNum2SlotId(_regionNum);
    SlotBase::OnStart();
}

void RegionSlot::InitState() {
    SlotBase::InitState();
    // The purchase is saved under two keys. If the region's bit were lost, its pad would be gone and its land shut.
    TropicalIslandModel& island = *TropicalIslandModel::inst();
    if (BusParkModel::inst()->HasRidesUnlocked(_slotId) && island.IsRegionLocked(_regionNum)) {
        island.UnlockRegion(_regionNum);
    }
}

void RegionSlot::BeforeUnlock() {
    SlotBase::BeforeUnlock();
    TropicalIslandModel::inst()->UnlockRegion(_regionNum);
}

void RegionSlot::PlayUnlockAnm() {
    EmojiPlayer::inst()->PlayUnlock(_tfEftPos->Position());
}

void RegionSlotUnlockerProbe::Describe(Fields& fields) {
    SlotUnlockerProbe::Describe(fields);
    FIELDS(_tf2, _goTraderPos);
}

void RegionSlotUnlockerProbe::OnEnable() {
    _uiProbe->object()->SetActive(true);
    _goTraderPos->SetActive(true);
    RegionTrader::AddTraderProbe(_goTraderPos);
}

void RegionSlotUnlockerProbe::OnDisable() {
    _uiProbe->object()->SetActive(false);
    _goTraderPos->SetActive(false);
    RegionTrader::RemoveTraderProbe(_goTraderPos);
}

void RegionTrader::AddTraderProbe(SceneObject* place) {
    // A place is listed once however often its pad is enabled. The list is static, so pads can
    // register before the trader exists; his own start then reads it.
    if (std::count(_lstActiveProbes.begin(), _lstActiveProbes.end(), place) == 0) _lstActiveProbes.emplace_back(place);
    if (inst()) inst()->TakePlace();
}

void RegionTrader::RemoveTraderProbe(SceneObject* place) {
    std::erase(_lstActiveProbes, place);
    if (inst()) inst()->TakePlace();
}

void RegionTrader::TakePlace() {
    object()->SetActive(!_lstActiveProbes.empty());
    if (_lstActiveProbes.empty()) return;
    // The front is the oldest entry left. With A and then B listed he stands at A, and he moves to
    // B once A is removed.
    object()->SetPose(_lstActiveProbes.front()->Position(), _lstActiveProbes.front()->Rotation());
}

void StarChip::Paying(const SceneObject* from, Vec3 to) {
    // Chips go back to a pool and are used again, so a jump left over from earlier must not go on
    // moving this one.
    _sqJump.Kill();
    object()->SetPose(from->Position(), Random::Rotation());
    _sqJump = Tweens::Jump(object(), to, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::InQuad);
    _sqJump.OnComplete({this, [this] { ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::STAR, object()); }});
    SoundCache::PlayOneShotIntv(SoundCache::moneyOut, 1, kSoundGap);
}

}  // namespace quindle
