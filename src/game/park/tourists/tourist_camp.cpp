// The trigger at the park's exit, where those who are leaving disappear.
#include "engine/physics/collider.h"
#include "game/park/tourists/tourist.h"

namespace quindle {
namespace {

class TouristCamp : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        SceneObject* visitor = other.object();
        if (visitor->HasTag(ZenkTags::FakeAI)) return visitor->Destroy();
        Tourist* tourist = visitor->HasTag(ZenkTags::Tourist) ? visitor->Get<Tourist>() : nullptr;
        if (!tourist || !tourist->isLeaving()) return;
        tourist->Squeezed();
        tourist->RecycleSelf();
    }
};

REGISTER_COMPONENT(TouristCamp);

}  // namespace
}  // namespace quindle
