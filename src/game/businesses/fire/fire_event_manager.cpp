/*
 * Counts down to a fire, stages it and starts over once it is put out. The sign of _time2Fire is
 * the state: below zero means burning, and OnFrame then stops counting. CheckFire loads the pack,
 * OnPackReady activates a probe by the number of fires completed, and FireFightComplete sets the
 * next countdown.
 */
#include "game/businesses/fire/fire_event_manager.h"

#include "engine/storage/prefs.h"
#include "foundation/packs/embed_tc_hub.h"
#include "foundation/saved/prefs_def.h"
#include "game/businesses/fire/fire_scene.h"
#include "game/state/bus_park_model.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

constexpr int kSecondsToFirstFire = 120;
// A saved countdown is held to what a float still counts down frame by frame.
constexpr int kLongestCountdown = 100'000;
constexpr float kRetrySeconds = 30;

}  // namespace

REGISTER_COMPONENT(FireEventManager);

void FireEventManager::Init() {
    if (std::exchange(_hasInit, true)) return;
    _lastSavedTime =
        Saved::ReadInt(PrefsDef::NEXT_FIRE_TIME, kSecondsToFirstFire, -kLongestCountdown, kLongestCountdown);
    _time2Fire = static_cast<float>(_lastSavedTime);
    CheckFire();
}

void FireEventManager::OnFrame() {
    if (!_hasInit || isOnFire() || !BusParkModel::inst()->HasRidesUnlocked(SlotId::SLOT_TOILET)) return;
    _time2Fire -= Time::Delta();
    CheckFire();
}

void FireEventManager::CheckFire() {
    if (!isOnFire()) return;
    _cntFireComplete = Saved::ReadInt(PrefsDef::CNT_FIRE_COMPLETE, 0);
    EmbedTCHub::inst()->LoadFireEvent({this, &FireEventManager::OnPackReady});
}

void FireEventManager::OnPackReady() {
    if (!_objFireEvent) {
        if (const auto prefab = EmbedTCHub::inst()->prefabFireEvent())
            _objFireEvent = prefab->Instantiate({.parent = object()});
    }
    if (_objFireEvent && FireSceneProbe::ActiveProbe(_cntFireComplete)) return;
    Log::Warning("Nothing can burn just now; the fire is put off");
    // Back above zero, the countdown runs again for 30 seconds before the next try; the number of
    // completed fires is unchanged.
    _time2Fire = kRetrySeconds;
}

void FireEventManager::FireFightComplete() {
    // A second call finds the countdown at 600 and returns, so one fire counts once.
    if (!isOnFire()) return;
    _cntFireComplete = Saved::AddToCount(_cntFireComplete, 1);
    Prefs::SetInt(PrefsDef::CNT_FIRE_COMPLETE, _cntFireComplete);
    _time2Fire = ITV_FIRE;
    FireSceneProbe::DisableCurProbe();
    AutoSave();
}

void FireEventManager::AutoSave() {
    // The cast drops the fraction, so a fire that began at -0.02 is saved as 0. After loading,
    // that is not yet a fire; the next counted frame takes it below zero.
    const int seconds = static_cast<int>(_time2Fire);
    if (std::exchange(_lastSavedTime, seconds) != seconds) Prefs::SetInt(PrefsDef::NEXT_FIRE_TIME, seconds);
}

}  // namespace quindle
