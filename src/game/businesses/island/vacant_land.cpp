// Shows its object until a slot is bought: the building site on a lot, or the wild growth of a region.
#include "engine/scene/component.h"
#include "foundation/base/msg_type.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

class VacantLand : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_slotId); }

    void OnStart() override {
        MsgType::RIDES_UNLOCKED.Add(this, &VacantLand::OnRidesUnlocked);
        HideIfBought();
    }

private:
    void OnRidesUnlocked(RidesInst&) { HideIfBought(); }

    void HideIfBought() {
        if (BusParkModel::inst()->HasRidesUnlocked(_slotId)) object()->SetActive(false);
    }

    int _slotId = 0;
};

}  // namespace

REGISTER_COMPONENT(VacantLand);

}  // namespace quindle
