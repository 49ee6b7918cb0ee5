// Puts a widget on the world stage where its object stands. The widget shows while the object is active and is disposed
// with it. Subclasses call the base of each step they override.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "toolkit/panel.h"

namespace quindle {

class ZenkWorldUIProbe : public Component {
public:
    // Makes the widget if need be. Null while the stage is not ready.
    ui::Panel* ui();
    template <class Widget>
    Widget* uiAs() {
        return dynamic_cast<Widget*>(ui());
    }

    void CreateUI();
    // Gives the widget the object's world pose and local scale.
    void Align2Global();
    void SetUIVisible(bool value);
    void SyncLayer();
    // For an editor's item picker, which gives the package first and the item third. Ignored once the probe plays.
    void OnUpdateSource(std::span<const std::string> data);

    void Describe(Fields& fields) override {
        FIELDS(componentName, packageName, _useGlobalAlign, _sortingOrder, _syncLayer, _worldWidth);
    }
    void Validate() const override;
    void OnStart() override;
    void OnEnable() override { SetUIVisible(true); }
    void OnDisable() override { SetUIVisible(false); }
    void OnDestroy() override;

    std::string packageName;
    std::string componentName;

protected:
    virtual void OnUICreated() {}

    Ref<ui::Panel> _ui;
    // Without it the widget lies in the stage's plane, turned by the object's yaw.
    bool _useGlobalAlign = false;
    int _sortingOrder = 0;
    bool _syncLayer = false;
    // Metres across, so that what stands on the widget can take its size from the same number; 0 keeps the size that
    // the item is laid out at.
    float _worldWidth = 0;

private:
    // What the object's scale is multiplied by to give the widget its width.
    float _fit = 1;
    bool _hasStarted = false;
    bool _hasDestory = false;
};

// Keeps its widget on the object as that moves.
class FollowWorldUIProbe : public ZenkWorldUIProbe {
public:
    void OnAfterMovement() override { Align2Global(); }
};

// Also turns it to face the camera.
class BillboardWorldUIProbe : public FollowWorldUIProbe {
public:
    void OnAfterMovement() override;
};

}  // namespace quindle
