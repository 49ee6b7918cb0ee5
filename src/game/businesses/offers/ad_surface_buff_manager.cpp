/*
 * Shows the two figures while their buffs are for sale and changes their look while a buff runs. A
 * timer shared through the base class ticks every two seconds and calls the figure's own check
 * when its countdown is used up, while buff messages change the look at once. The tycoon moves
 * between the manager's show points, and the DJ keeps his place. A check leaves a figure alone as
 * long as its buff lasts.
 */
#include "game/businesses/offers/ad_surface_buff_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "foundation/base/msg_type.h"
#include "game/businesses/offers/offer_pop.h"
#include "game/park/mode/gaming_center.h"
#include "game/state/ad_global_buffer.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

// In seconds.
constexpr float REFRESH_TIME = 15;
constexpr float DELAY_ON_CD_FINISH = 6;
constexpr float CHECK_INTV = 2;

constexpr int kFirstLevel = 6;
// The tycoon does not vanish under the player's eyes.
constexpr float kStaysWithin = 15;

}  // namespace

// On the tycoon's figure: lets bills fly each time that his animation throws.
class MonopolyEvent : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_monopolyMoneyEffect); }
    void Validate() const override {
        Require(_monopolyMoneyEffect && object()->Get<Animator>(), "it needs an effect and an animator");
    }

    void OnWake() override {
        object()->Get<Animator>()->onEvent.Add(this, [this](const std::string& event) {
            if (event == "ThrowStart") ThrowStart();
        });
    }

    void ThrowStart() {
        // Stopped first, so that a throw made while the bills still fly starts the effect again.
        _monopolyMoneyEffect->Stop();
        _monopolyMoneyEffect->Play();
    }

private:
    Ref<ParticleSystem> _monopolyMoneyEffect;
};

REGISTER_COMPONENT(MonopolyEvent);
REGISTER_COMPONENT(MonopolyHolder);
REGISTER_COMPONENT(DiskJockeyHolder);
REGISTER_COMPONENT(AdSurfaceBuffManager);

void BuffFigure::StartChecks() {
    ui::Timers::inst()->Add(CHECK_INTV, ui::Timers::kForever, {this, &BuffFigure::OnTick});
}

bool BuffFigure::IsDue() {
    // Below level 6 a figure is due only if one of the manager's two watch flags is set.
    return BusParkGlobal::gameLv() >= kFirstLevel || AdSurfaceBuffManager::inst()->CanShowInAdvance();
}

void BuffFigure::OnTick() {
    // The countdown starts at 0, so the first tick checks at once. From 15 it then goes 13, 11 and
    // so on to -1, which makes the next check the eighth tick, 16 seconds later.
    if (!AdSurfaceBuffManager::inst()->pauseCD) _updateTime -= CHECK_INTV;
    if (_updateTime > 0) return;
    CheckShow();
    _updateTime = REFRESH_TIME;
}

void MonopolyHolder::Describe(Fields& fields) {
    BuffFigure::Describe(fields);
    FIELDS(_monopolyActiveEffect, _monopolyInActiveEffect);
}

void MonopolyHolder::Validate() const {
    BuffFigure::Validate();
    Require(_monopolyActiveEffect && _monopolyInActiveEffect, "it needs both effects");
}

void MonopolyHolder::Init() {
    MsgType::PROFIT_CHANGE.Add(this, &MonopolyHolder::OnProfitChange);
    StartChecks();
    if (AdGlobalBuffer::inst()->durProfit() <= 0) return;
    // A buff that already runs at the start has no earlier place to return to, so he cheers at the
    // first point.
    ShowAt(0);
    PlayLook(true);
}

void MonopolyHolder::CheckShow() {
    if (AdGlobalBuffer::inst()->durProfit() > 0) return;
    if (!IsDue()) {
        object()->SetActive(false);
    } else if (GamingCenter::isIdleMode()) {
        Refresh();
    }
}

void MonopolyHolder::Refresh() {
    const AdSurfaceBuffManager* manager = AdSurfaceBuffManager::inst();
    const bool shown = _pointIdx >= 0 && object()->IsActiveSelf();
    // He may change place only if he is hidden or the avatar is more than 15 away from his point.
    // Even then he stays if that point is still the nearest, so the pop is not replayed on the
    // spot.
    if (!shown || ShowPoints::WayFromAvatar(*manager->GetPoint(_pointIdx)) > kStaysWithin) {
        const int nearest = manager->GetNearestShowPoint();
        if (!shown || nearest != _pointIdx) ShowAt(nearest);
    }
    PlayLook(false);
}

void MonopolyHolder::ShowAt(int pointIdx) {
    _pointIdx = pointIdx;
    object()->SetPosition(AdSurfaceBuffManager::inst()->GetPoint(pointIdx)->Position());
    object()->SetActive(true);
    _tlFade.Kill();
    _tlFade = PopUpOffer(_objModel);
}

void MonopolyHolder::PlayLook(bool active) {
    _ani->SetBool("cheer", active);
    _objCircle->SetActive(!active);
    // The figure cheers while the buff runs; its active effect stays switched off in either look.
    _monopolyActiveEffect->SetActive(false);
    _monopolyInActiveEffect->SetActive(!active);
}

void MonopolyHolder::OnProfitChange(bool active) {
    PlayLook(active);
    if (active) return;
    // PlayLook has just switched the ring on, so this must come after it: he cannot be used while
    // he shrinks.
    _objCircle->SetActive(false);
    _tlFade.Kill();
    _tlFade = ShrinkOffer(_objModel);
    // With -1 the next check counts him as not shown and places him afresh, even if his object is
    // still active. Ticks take the 6 seconds below to 4, 2 and 0, so that check comes on the
    // third.
    _pointIdx = -1;
    _updateTime = DELAY_ON_CD_FINISH;
}

void DiskJockeyHolder::Describe(Fields& fields) {
    BuffFigure::Describe(fields);
    FIELDS(_stageAni, _floatingNote);
}

void DiskJockeyHolder::Validate() const {
    BuffFigure::Validate();
    Require(_stageAni && _floatingNote, "it needs its stage and its notes");
}

void DiskJockeyHolder::Init() {
    MsgType::TOURIST_EXICTING_CHANGE.Add(this, &DiskJockeyHolder::PlayLook);
    StartChecks();
    // Without a running buff he is checked right here and does not wait for the first tick.
    if (AdGlobalBuffer::inst()->durExciting() <= 0) return CheckShow();
    object()->SetActive(true);
    PlayLook(true);
}

void DiskJockeyHolder::CheckShow() {
    if (AdGlobalBuffer::inst()->durExciting() > 0) return;
    // Unlike the tycoon's check, this one does not ask for idle mode.
    object()->SetActive(IsDue());
    PlayLook(false);
}

void DiskJockeyHolder::PlayLook(bool active) {
    _ani->SetBool("DJing", active);
    _stageAni->SetEnabled(active);
    _floatingNote->SetActive(active);
    _objCircle->SetActive(!active);
}

void AdSurfaceBuffManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    _points.Describe(fields);
    FIELDS(_monopoly, _DJ);
}

void AdSurfaceBuffManager::Validate() const {
    _points.Validate();
    Require(_monopoly && _DJ, "it needs both figures");
}

void AdSurfaceBuffManager::Init() {
    // With a buff running, this call already asks the manager for a point, so inst() must return
    // it by now.
    _monopoly->Init();
    _DJ->Init();
}

}  // namespace quindle
