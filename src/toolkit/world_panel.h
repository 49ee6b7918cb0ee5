// Shows interface in the 3D world. Its root panel lies in the object's xy plane, to be seen looking along the
// object's +z, and each child may leave that plane by its `z` or its `worldPose`. It takes no touches.
#pragma once

#include "engine/render/drawable.h"
#include "toolkit/panel.h"

namespace quindle::ui {

class WorldPanel : public PaintedDrawable {
public:
    // Effects and other painted things come over the pads on the ground.
    WorldPanel() { order = -1; }

    void Describe(Fields& fields) override;

    // Made on first use: the item that the fields name, else an empty panel. It is disposed with this component.
    Panel* ui();
    // From the root's space (layout units, but with y up) to the world.
    Mat4 RootToWorld() const;
    Vec3 WorldToRoot(Vec3 point) const;
    // From the local coordinates of a node below the root to the world.
    Mat4 NodeToWorld(const Node& node) const;
    // Where a node's origin is in the world; zero when it is on no world panel.
    static Vec3 WorldPositionOf(const Node& node);
    // The enabled ones.
    static const std::vector<WorldPanel*>& all();

    using zenkCalleeEnableInPlayMode = Delegate<void()>;
    // Raised each time it is enabled, once ui() is there.
    zenkCalleeEnableInPlayMode onEnabledInPlay;

    std::string packageName;
    std::string componentName;
    float metresPerUnit = 0.01f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Bounds PaintedBounds() const override;
    void Paint(Canvas& canvas) override;

private:
    Ref<Panel> _root;
};

}  // namespace quindle::ui
