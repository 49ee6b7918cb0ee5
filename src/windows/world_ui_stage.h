// The one panel of the scene on which every widget in the 3D world stands. Its object also carries the ui::WorldPanel.
#pragma once

#include "foundation/base/delegate_def.h"
#include "foundation/base/singleton.h"
#include "toolkit/world_panel.h"

namespace quindle {

class ZenkWorldUIStageBase : public SingletonMonoBase<ZenkWorldUIStageBase> {
public:
    bool isReady() const { return _root != nullptr; }
    // Takes the panel's root, once, and then raises OnStageReady.
    void ValidateRoot();

    // Null while the stage is not ready, or when there is no such item.
    ui::Panel* CreateUI(std::string_view url, Vec3 worldPos);
    ui::Panel* CreateUI(std::string_view packageName, std::string_view componentName, Vec3 worldPos);
    void AddUIAt(ui::Node* widget, Vec3 worldPos);
    void SyncPos(ui::Node* widget, Vec3 worldPos) const;
    // Into the root's coordinates, where y points down.
    Vec3 WorldPos2Local(Vec3 pos) const;
    // How long one layout unit of a widget is in the world.
    float metresPerUnit() const;
    void CleanStageBeforeLoadScene();

    void Validate() const override;
    void OnWake() override;
    void OnFrame() override;

    calleeVoid OnStageReady;

protected:
    // Registers the classes of the stage's package.
    virtual void ValidateBinder() = 0;
    // Runs once in the frame after widgets were added.
    virtual void SortUI() {}
    // For an override of SortUI: orders the widgets from the top of the panel down.
    void DefaultSortingRule();

private:
    ui::Panel* Place(ui::Panel* widget, Vec3 worldPos);

    Ref<ui::WorldPanel> _panel;
    Ref<ui::Panel> _root;
    bool _isOrderDirty = false;
};

}  // namespace quindle
