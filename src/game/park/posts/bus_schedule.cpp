/*
 * Counts down one second while the player stands on the stop, then joins the bus. Entering starts
 * a tween whose ticks fill the ring and, near the end, start the engine sound; its completion sets
 * off. Stepping off, or the player's object being hidden, calls the countdown off. Entry,
 * departure and calling off all pass through ClearDelay, which puts the shared state back.
 */
#include "game/park/posts/bus_schedule.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/packs/embed_level_hub.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/sound_tool.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/park/ui_bus_schedule_com.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "windows/world_ui_probe.h"

namespace quindle {
namespace {

// Somebody who only walks past does not start the engine.
constexpr float kEngineStartsAt = 0.9f;

}  // namespace

REGISTER_COMPONENT(BusSchedule);

void BusSchedule::Describe(Fields& fields) {
    FIELDS(_uiProbe, _delay2Setoff);
}

void BusSchedule::Validate() const {
    Require(_uiProbe && object()->Get<SoundSource>(), "it needs a widget and a SoundSource");
}

void BusSchedule::OnWake() {
    _engineAudio = object()->Get<SoundSource>();
}

void BusSchedule::OnTriggerEnter(Collider& other) {
    if (!other.object()->HasTag(ZenkTags::Player) || !GamingCenter::joinedIdle()) return;
    GuideManager* guide = GuideManager::inst();
    if (guide) guide->ApplyGuide2Bus(false);
    // Has to come before the player and _isPlayerIn are set, since it clears both. It also kills a
    // countdown that is still running.
    ClearDelay();
    // OnTimeTick takes an enabled source to mean that the engine has started, so one left on from
    // before would keep it silent.
    _engineAudio->SetEnabled(false);
    _objPlayer = other.object();
    _tlCountDown =
        Tweens::Value(this, TIME_DELAY, 0, TIME_DELAY, [this](float secondsLeft) { OnTimeTick(secondsLeft); })
            .SetEase(Ease::Linear)
            .OnComplete({this, &BusSchedule::OnSetoff});
    if (auto* hub = EmbedLevelHub::inst()) hub->BackgroundCheckNextLv();
    _isPlayerIn = true;
    if (guide) guide->FinishGuide(GUIDE_ID::GO_PARKOUR, false, true);
}

void BusSchedule::OnTriggerExit(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Player)) CallOff();
}

// A body that is hidden leaves the trigger without an exit.
void BusSchedule::OnFrame() {
    if (_objPlayer && !_objPlayer->IsActive()) CallOff();
}

void BusSchedule::OnTimeTick(float secondsLeft) {
    _delay2Setoff = secondsLeft;
    UpdateUI();
    // The sound starts once, at the first tick with 0.9 s or less to go, which is about 0.1 s
    // after the player arrives.
    if (SoundTool::inst()->sfxMute() || _engineAudio->IsEnabled() || secondsLeft > kEngineStartsAt) return;
    _engineAudio->SetEnabled(true);
    _engineAudio->clip = SoundCache::busEngineStart;
    _engineAudio->Play();
}

void BusSchedule::OnSetoff() {
    // Cleared before joining, so that the player no longer counts as standing here when the run
    // begins.
    ClearDelay();
    GameOperationEvtCollector::CollectGoParkour();
    GamingCenter::inst()->JoinBus(GamingCenter::kFromBusStop);
}

// After a departure the engine is left to finish its sound.
void BusSchedule::CallOff() {
    ClearDelay();
    if (GamingCenter::isIdleMode()) _engineAudio->SetEnabled(false);
}

void BusSchedule::ClearDelay() {
    _isPlayerIn = false;
    _tlCountDown.Kill();
    _delay2Setoff = TIME_DELAY;
    _objPlayer = nullptr;
    // Comes after the delay is reset, so the ring is drawn empty: 1 - 1 / 1 = 0.
    UpdateUI();
}

void BusSchedule::UpdateUI() {
    // With 0.25 s left the ring stands at 0.75. Without a widget of this type nothing is drawn.
    if (auto* ring = _uiProbe->uiAs<UIBusScheduleCom>()) ring->UpdateProgress(1 - _delay2Setoff / TIME_DELAY);
}

}  // namespace quindle
