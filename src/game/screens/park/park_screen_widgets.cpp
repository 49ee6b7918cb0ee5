/*
 * Shows two buttons when they are of use and passes their clicks to BusParkManager. The compass is
 * checked once as it is built and then waits for the ride's unlock event. The fire icon is checked
 * as it is built, when a fire starts and on each update.
 */
#include "game/screens/park/park_screen_widgets.h"

#include "foundation/base/msg_type.h"
#include "game/businesses/fire/fire_event_manager.h"
#include "game/park/bus_park_manager.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_WIDGET(UIIdleCompassCom);
REGISTER_WIDGET(UIIdleFireIconCom);

void UIIdleCompassCom::OnConstruct() {
    SetVisible(BusParkModel::inst()->HasRidesUnlocked(RidesId::RIDE_2));
    MsgType::RIDES_UNLOCKED.Add(this, &UIIdleCompassCom::OnRidesUnlocked);
    onClick.Add(this, &UIIdleCompassCom::PointTheWay);
}

void UIIdleCompassCom::OnRidesUnlocked(RidesInst& record) {
    // Other rides can raise this event too; the slot number picks out the second one.
    if (record.numSlot == RidesIdExt::ConvertToSlotId(RidesId::RIDE_2)) SetVisible(true);
}

void UIIdleCompassCom::PointTheWay() {
    BusParkManager::inst()->ShowCompassGuide();
    AnalysticsUtil::CollectCompassClick();
}

void UIIdleFireIconCom::OnConstruct() {
    Refresh();
    MsgType::PARK_FIRE_START.Add(this, &UIIdleFireIconCom::Refresh);
    onClick.Add(this, [] { BusParkManager::inst()->ShowFirePositionGuide(); });
}

void UIIdleFireIconCom::Refresh() {
    // No fire manager counts as no fire.
    SetVisible(FireEventManager::inst() && FireEventManager::inst()->isOnFire());
}

}  // namespace quindle
