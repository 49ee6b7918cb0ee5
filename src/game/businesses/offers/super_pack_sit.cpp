// A post that leads to the shop's super pack. It is switched off: its show state always hides it.
#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "game/state/iap_purchase_from_ui.h"
#include "windows/window_manager.h"

namespace quindle {

class SuperPackSit : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_objShowItem); }
    void Validate() const override { Require(_objShowItem, "it needs something to show"); }

    void OnStart() override {
        UpdateShowState();
        MsgType::IAP_BUY.Add(this, [this](const std::string&) { UpdateShowState(); });
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.object()->HasTag(ZenkTags::Conductor) && _objShowItem->IsActiveSelf()) {
            WindowManager::Open(WindowId::IAP, {IapPurchaseFromUI::SuperPackSit});
        }
    }

private:
    void UpdateShowState() {
        _objShowItem->SetActive(false);
        object()->SetActive(false);
    }

    Ref<SceneObject> _objShowItem;
};
REGISTER_COMPONENT(SuperPackSit);

}  // namespace quindle
