/*
 * Shows how much of a price is still to pay and works out where the money should fly to;
 * SyncWorldPos must come first, as FetchPosMoneyFly2 reads the pose it stores.
 */
#include "game/screens/park/unlock_bubble.h"

#include "engine/scene/scene_object.h"

namespace quindle {

REGISTER_WIDGET(UIBubbleBg);
REGISTER_WIDGET(UIUniversalUnlockCom);

void UIUniversalUnlockCom::UpdateRatio(int pay, int total) {
    SetVisible(true);
    lblMoneyRequire->SetText(fmt::format("${}", std::max(0, total - pay)));
    // 30 of 100 gives 0.3. A total of zero counts as full, which avoids a division by zero.
    bgBubble->UpdateRatio(total > 0 ? static_cast<float>(pay) / static_cast<float>(total) : 1);
}

void UIUniversalUnlockCom::SyncWorldPos(const SceneObject& slot) {
    worldPose = ui::WorldPose{slot.Position(), slot.Rotation(), slot.LocalScale()};
}

Vec3 UIUniversalUnlockCom::FetchPosMoneyFly2() const {
    if (!worldPose) return Vec3(0);
    // The marker's offset from the widget's origin point. Its y is negated below, as it runs down
    // in the layout and up in the world.
    const Vec2 metres = (posMoneyFlyIn->position() - origin() * size()) / ui::Graphic::kUnitsPerMetre;
    return worldPose->position + worldPose->rotation * (worldPose->scale * Vec3(metres.x, -metres.y, 0));
}

}  // namespace quindle
