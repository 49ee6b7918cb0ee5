// The swap pad. Once the balance car and the motorbike are both owned it shows the one that is not in use, and
// stepping on it changes to that one.
#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/scene_tools/relays.h"
#include "game/businesses/offers/ad_park_player_vehicle.h"
#include "game/park/avatar/park_player.h"
#include "game/state/bus_park_model.h"
#include "windows/world_ui_probe.h"

namespace quindle {

// Keeps in _curVehicle what the pad shows, with NONE for an empty pad. Unlocks and swaps both lead
// to Check, which compares it with the model's current vehicle.
class AdVehicleExchange : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_triggerEvt, _vehicleNode); }
    void Validate() const override {
        Require(_triggerEvt && _vehicleNode, "it needs a trigger and a place for the model");
    }

    void OnStart() override {
        // Either vehicle may be the second one bought, so the check runs on each unlock, whatever
        // its id.
        MsgType::PARK_VEHICLE_UNLOCK.Add(this, [this](int) { Check(); });
        _triggerEvt->onTriggerEnter.Add(this, &AdVehicleExchange::OnPadEnter);
        _triggerEvt->onTriggerExit.Add(this, &AdVehicleExchange::OnPadExit);
        Check();
    }

private:
    static constexpr float kMotoYaw = -115;

    void Check() {
        using enum ParkVehicleId;
        const BusParkModel* model = BusParkModel::inst();
        if (!model->VehicleUnlocked(BALANCE_CAR) || !model->VehicleUnlocked(MOTO)) {
            Show(NONE);
        } else if (_curVehicle == NONE || _curVehicle == model->curLockedVehicle()) {
            Show(model->curLockedVehicle() == MOTO ? BALANCE_CAR : MOTO);
        }
    }

    void Show(ParkVehicleId id) {
        _curVehicle = id;
        SceneObject* model = PlaceVehicleModel(_vehicleNode, id);
        // Turned only after placing, which resets the model's local pose.
        if (model && id == ParkVehicleId::MOTO) model->SetLocalEuler({0, kMotoYaw, 0});
        _vehicleNode->SetActive(model != nullptr);
        // Without a model the trigger goes off too, so an empty pad cannot be stepped on.
        _triggerEvt->object()->SetActive(model != nullptr);
    }

    void OnPadEnter(Collider& other) {
        if (other.object()->HasTag(ZenkTags::Conductor)) Light(true);
        if (!other.object()->HasTag(ZenkTags::Player)) return;
        // The choice must be stored before Check, which would otherwise find no change and leave
        // the taken vehicle on the pad.
        BusParkModel::inst()->SelectVehicle(_curVehicle);
        ParkPlayer::inst()->UpdateVehicle(_curVehicle);
        Check();
    }

    void OnPadExit(Collider& other) {
        if (other.object()->HasTag(ZenkTags::Conductor)) Light(false);
    }

    void Light(bool lit) {
        auto* probe = _triggerEvt->object()->GetInChildren<ZenkWorldUIProbe>();
        // The probe or its panel may be absent, and then nothing is lit.
        if (ui::Panel* pad = probe ? probe->ui() : nullptr) pad->GetController("ctrlState")->SetPage(lit ? 1 : 0);
    }

    Ref<TriggerDelegate> _triggerEvt;
    Ref<SceneObject> _vehicleNode;
    ParkVehicleId _curVehicle = ParkVehicleId::NONE;
};
REGISTER_COMPONENT(AdVehicleExchange);

}  // namespace quindle
