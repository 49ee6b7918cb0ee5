// The barrier of one lane of the park gate: locked until the lane is bought, and open while a worker is at its post.
#include "engine/tween/tween.h"
#include "game/park/rides/conductor_sits.h"

namespace quindle {
namespace {

constexpr float kBarSeconds = 0.33f;

class GateTicketMachine : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_sitConductor, _tfBlock, _objLock, _objUnlocked); }

    void OnStart() override {
        // The opposite of the truth, so that the update shows the right look.
        _locked = IsPostBuilt();
        UpdateLock(!IsPostBuilt());
    }

    void OnAfterMovement() override {
        UpdateLock(!IsPostBuilt());
        UpdateBlock(IsPostBuilt() && _sitConductor->isOnDuty());
    }

private:
    bool IsPostBuilt() const { return _sitConductor->object()->IsActive(); }

    void UpdateLock(bool locked) {
        if (std::exchange(_locked, locked) == locked) return;
        _objLock->SetActive(locked);
        _objUnlocked->SetActive(!locked);
    }

    void UpdateBlock(bool open) {
        if (std::exchange(_isOpen, open) == open) return;
        _tlBlock.Kill();
        _tlBlock = Tweens::ScaleAxis(_tfBlock, 0, open ? 0 : 1, kBarSeconds).SetEase(Ease::OutQuad);
    }

    Ref<GateConductorSit> _sitConductor;
    Ref<SceneObject> _tfBlock;
    Ref<SceneObject> _objLock;
    Ref<SceneObject> _objUnlocked;
    Tween _tlBlock;
    bool _isOpen = false;
    bool _locked = false;
};

REGISTER_COMPONENT(GateTicketMachine);

}  // namespace
}  // namespace quindle
