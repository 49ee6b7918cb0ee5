/*
 * Decides when the suitcase lies in the park. A check hides it below level 5 and otherwise
 * compares game time with the moment it may return. A reward sets that moment 30 seconds ahead,
 * hides it and starts a timer that checks again.
 */
#include "game/businesses/offers/ad_dollar_suitcase.h"

#include "foundation/base/msg_type.h"
#include "game/businesses/offers/offer_pop.h"
#include "game/state/bus_park_global.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float ITV_SHOW_UP = 30;
constexpr int kFirstLevel = 5;

}  // namespace

REGISTER_COMPONENT(AdDollarSuitcase);
REGISTER_COMPONENT(SuitcaseSit);

void AdDollarSuitcase::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_objBox, _arrObjOthers);
}

void AdDollarSuitcase::CheckingShowUp() {
    if (BusParkGlobal::gameLv() < kFirstLevel) {
        object()->SetActive(false);
    } else if (Time::Now() > _nextTime2ShowUp) {
        FadeIn();
    } else {
        FadeOut();
    }
}

void AdDollarSuitcase::Rewarded() {
    _nextTime2ShowUp = Time::Now() + ITV_SHOW_UP;
    FadeOut();
    ui::Timers::inst()->Add(ITV_SHOW_UP, 1, {this, &AdDollarSuitcase::OnPauseOver});
}

void AdDollarSuitcase::OnPauseOver() {
    // The check wants a time strictly later than the mark, so a timer that fires right on it would
    // fail without this reset.
    _nextTime2ShowUp = 0;
    CheckingShowUp();
}

void AdDollarSuitcase::FadeIn() {
    // Repeated checks neither restart the pop nor send the message again.
    if (object()->IsActiveSelf()) return;
    object()->SetActive(true);
    MsgType::SUITCASE_SHOW(true);
    _tlFade.Kill();
    _tlFade = PopUpOffer(_objBox).OnUpdate({this, &AdDollarSuitcase::ScaleOthersWithBox});
    ScaleOthersWithBox();
}

void AdDollarSuitcase::FadeOut() {
    object()->SetActive(false);
    _tlFade.Kill();
    MsgType::SUITCASE_SHOW(false);
}

void AdDollarSuitcase::ScaleOthersWithBox() {
    for (SceneObject* other : _arrObjOthers) other->SetLocalScale(_objBox->LocalScale());
}

void SuitcaseSit::Describe(Fields& fields) {
    BillboardSit::Describe(fields);
    FIELDS(_idxSit);
}

void SuitcaseSit::EnterSit() {
    // Stored first, so that code reached from the base's entry reads this post and not the
    // previous one.
    idxLastSit = _idxSit;
    BillboardSit::EnterSit();
}

}  // namespace quindle
