/*
 * Gives a scene object a widget on the world stage and keeps the widget's visibility and, where
 * asked, its pose and layer in step with the object. OnStart, the stage's OnStageReady and ui()
 * all lead to CreateUI, which makes the widget once and returns early on later calls.
 */
#include "windows/world_ui_probe.h"

#include "engine/render/camera.h"
#include "windows/world_ui_stage.h"

namespace quindle {

REGISTER_COMPONENT(ZenkWorldUIProbe);
REGISTER_COMPONENT(FollowWorldUIProbe);
REGISTER_COMPONENT(BillboardWorldUIProbe);

ui::Panel* ZenkWorldUIProbe::ui() {
    CreateUI();
    return _ui;
}

void ZenkWorldUIProbe::Validate() const {
    Require(_worldWidth >= 0, "a width is not negative");
    // The width acts through _fit, which Align2Global alone applies.
    Require(_worldWidth == 0 || _useGlobalAlign, "only a widget that takes the object's pose can be given a width");
}

void ZenkWorldUIProbe::OnUpdateSource(std::span<const std::string> data) {
    if (_hasStarted || _ui || data.size() < 3) return;
    packageName = data[0];
    componentName = data[2];
}

void ZenkWorldUIProbe::OnStart() {
    _hasStarted = true;
    ZenkWorldUIStageBase* stage = ZenkWorldUIStageBase::inst();
    if (stage && !stage->isReady()) {
        stage->OnStageReady.Add(this, &ZenkWorldUIProbe::CreateUI);
    } else {
        CreateUI();
    }
}

void ZenkWorldUIProbe::OnDestroy() {
    if (_ui) _ui->Dispose();
    // Keeps a later ui() call from making a new widget for a destroyed probe.
    _hasDestory = true;
}

void ZenkWorldUIProbe::CreateUI() {
    ZenkWorldUIStageBase* stage = ZenkWorldUIStageBase::inst();
    if (_ui || _hasDestory || packageName.empty() || componentName.empty() || !stage) return;
    _ui = stage->CreateUI(packageName, componentName, Position());
    if (!_ui) return;
    if (_syncLayer) SyncLayer();
    const float itemWidth = _ui->size().x * _ui->scale().x * stage->metresPerUnit();
    // An item 200 units wide at scale 1 and 0.01 metres per unit spans 2 metres, so a _worldWidth
    // of 3 gives a _fit of 1.5. An item without width keeps 1, which avoids dividing by zero.
    if (_worldWidth > 0 && itemWidth > 0) _fit = _worldWidth / itemWidth;
    if (_useGlobalAlign) {
        Align2Global();
    } else {
        _ui->SetRotation(object()->Euler().y);
    }
    _ui->SetSortingOrder(_sortingOrder);
    OnUICreated();
    // OnEnable and OnDisable did nothing while there was no widget, so the object's present state
    // is applied here.
    SetUIVisible(object()->IsActive());
}

void ZenkWorldUIProbe::Align2Global() {
    if (_ui) _ui->worldPose = ui::WorldPose{Position(), object()->Rotation(), object()->LocalScale() * _fit};
}

void ZenkWorldUIProbe::SetUIVisible(bool value) {
    if (_ui) _ui->SetVisible(value);
}

void ZenkWorldUIProbe::SyncLayer() {
    if (_ui) _ui->layer = object()->layer;
}

void BillboardWorldUIProbe::OnAfterMovement() {
    // The object turns before the base copies its pose; in the other order the widget would show
    // the previous rotation.
    if (const Camera* camera = Camera::main()) object()->SetRotation(camera->object()->Rotation());
    FollowWorldUIProbe::OnAfterMovement();
}

}  // namespace quindle
