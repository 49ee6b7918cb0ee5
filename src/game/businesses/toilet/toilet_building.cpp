/*
 * Handles the toilet block's opening and its look by distance. ToiletSlot sends visitors and hands
 * the fittings to the tutorial, while ToiletOutLook checks every few frames how far away the
 * player is.
 */
#include "game/businesses/toilet/toilet_building.h"

#include "engine/render/model.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/bus_park_manager.h"

namespace quindle {
namespace {

constexpr int kFirstVisitors = 6;
constexpr float kFirstVisitorDistance = 16;
constexpr int kFramesBetweenChecks = 10;

}  // namespace

REGISTER_COMPONENT(ToiletSlot);
REGISTER_COMPONENT(ToiletOutLook);

void ToiletSlot::Describe(Fields& fields) {
    RidesSlot::Describe(fields);
    FIELDS(_objToilets, _objTrolley);
}

void ToiletSlot::Validate() const {
    RidesSlot::Validate();
    Require(_objToilets && _objTrolley, "it needs the cubicles and the trolley");
}

void ToiletSlot::PlayUnlockAnm() {
    // The visitors are sent before the tutorial is looked up, so they come with or without it.
    BusParkManager::inst()->GenGuideTourist4Ride(Position() - kForward * kFirstVisitorDistance, RidesId::TOLIET,
                                                 kFirstVisitors);
    GuideManager* guide = GuideManager::inst();
    // The fittings are hidden only when there is a tutorial to bring them back.
    if (!guide) return;
    _objToilets->SetActive(false);
    _objTrolley->SetActive(false);
    guide->ApplyGuide4ToiletObjs(_objToilets);
    guide->ApplyGuide4ToiletTrolley(_objTrolley);
    guide->ApplyToiletGuide(true);
}

void ToiletOutLook::Describe(Fields& fields) {
    FIELDS(_distance, _normal, _objCloseUp);
}

void ToiletOutLook::Validate() const {
    Require(_normal && _objCloseUp, "it needs both looks");
}

void ToiletOutLook::OnFrame() {
    const ParkPlayerCenter* players = ParkPlayerCenter::inst();
    // Ten frames pass and the eleventh checks. While there is no player the count keeps growing,
    // so the check follows as soon as one exists.
    if (++_framesSinceCheck <= kFramesBetweenChecks || !players) return;
    _framesSinceCheck = 0;
    const bool isNear = Distance(players->PosPlayer(), Position()) < _distance;
    _objCloseUp->SetActive(isNear);
    // Up close the normal front is unseen but still casts its shadow.
    _normal->SetShadows(isNear ? Shadows::Only : Shadows::On);
}

}  // namespace quindle
