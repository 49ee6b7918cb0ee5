/*
 * Bursts a bundle when the player enters its trigger: the money is hidden, a pooled effect appears
 * above it, and onPlayerEnter tells its listeners, among them the carrier that takes a bundle
 * round a lane.
 */
#include "game/bus_run/traffic/money_items.h"

#include "engine/physics/collider.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/sound/vibrate_util.h"

namespace quindle {
namespace {

constexpr float kBurstHeight = 2;
constexpr float kBigBurstHeight = 2.5f;

}  // namespace

REGISTER_COMPONENT(ParkourMoneyItem);
REGISTER_COMPONENT(ParkourLoopMoneyItem);

void ParkourMoneyItem::OnTriggerEnter(Collider& other) {
    if (!other.object()->HasTag(ZenkTags::Player)) return;
    _moneys->SetActive(false);
    if (_vibrate) VibrateUtil::Play();
    // Spawned in turn, since nobody would give a borrowed burst back.
    SceneObject* burst =
        ObjectPooler::inst()->SpawnFromPool(_vibrate ? ObjectPoolerTags::DOLLAR_FX_BIG : ObjectPoolerTags::DOLLAR_FX);
    // Without a burst from the pool just the effect is missing; the event still fires.
    if (burst) burst->SetPosition(Position() + kUp * (_vibrate ? kBigBurstHeight : kBurstHeight));
    onPlayerEnter();
}

void ParkourLoopMoneyItem::Describe(Fields& fields) {
    LoopVehicle::Describe(fields);
    FIELDS(_moneyItem);
}

void ParkourLoopMoneyItem::OnStart() {
    LoopVehicle::OnStart();
    // Clearing the moving flag would not hold the carrier, since MoveChecking sets it again at its
    // next call; so the component switches itself off.
    _moneyItem->onPlayerEnter.Add(this, [this] { SetEnabled(false); });
}

}  // namespace quindle
