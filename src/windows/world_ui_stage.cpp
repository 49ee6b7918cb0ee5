/*
 * Stands widgets under the root of a WorldPanel and converts world positions into that root's
 * coordinates. OnWake listens to the panel, ValidateRoot takes its root and raises OnStageReady,
 * and from then on CreateUI gives widgets. Each added widget marks the order dirty, and the next
 * OnFrame sorts once however many came.
 */
#include "windows/world_ui_stage.h"

#include "toolkit/package.h"

namespace quindle {

REGISTER_COMPONENT(ZenkWorldUIStageBase);

void ZenkWorldUIStageBase::Validate() const {
    Require(object()->Get<ui::WorldPanel>(), "a world stage needs a WorldPanel on its object");
}

void ZenkWorldUIStageBase::OnWake() {
    SingletonMonoBase::OnWake();
    _panel = object()->Get<ui::WorldPanel>();
    _panel->onEnabledInPlay.Add(this, &ZenkWorldUIStageBase::ValidateRoot);
    ValidateBinder();
}

void ZenkWorldUIStageBase::OnFrame() {
    // The flag is cleared before sorting, so a widget added during SortUI gets a sort in the next
    // frame.
    if (std::exchange(_isOrderDirty, false)) SortUI();
}

void ZenkWorldUIStageBase::ValidateRoot() {
    // The panel may raise its event again; this keeps OnStageReady to a single call.
    if (_root) return;
    _root = _panel->ui();
    if (_root) OnStageReady();
}

ui::Panel* ZenkWorldUIStageBase::CreateUI(std::string_view url, Vec3 worldPos) {
    return isReady() ? Place(ui::Package::CreateObjectFromUrl(url), worldPos) : nullptr;
}

ui::Panel* ZenkWorldUIStageBase::CreateUI(std::string_view packageName, std::string_view componentName, Vec3 worldPos) {
    return isReady() ? Place(ui::Package::CreateObject(packageName, componentName), worldPos) : nullptr;
}

ui::Panel* ZenkWorldUIStageBase::Place(ui::Panel* widget, Vec3 worldPos) {
    if (widget) AddUIAt(widget, worldPos);
    return widget;
}

// Needs a root: CreateUI checks for it, a direct caller has to ask isReady first.
void ZenkWorldUIStageBase::AddUIAt(ui::Node* widget, Vec3 worldPos) {
    SyncPos(widget, worldPos);
    _root->AddChild(widget);
    _isOrderDirty = true;
}

void ZenkWorldUIStageBase::SyncPos(ui::Node* widget, Vec3 worldPos) const {
    const Vec3 local = WorldPos2Local(worldPos);
    widget->SetPosition(Vec2(local));
    widget->z = local.z;
}

Vec3 ZenkWorldUIStageBase::WorldPos2Local(Vec3 pos) const {
    // Flips y alone: a height of 2 becomes -2.
    return _panel->WorldToRoot(pos) * Vec3(1, -1, 1);
}

float ZenkWorldUIStageBase::metresPerUnit() const {
    return _panel->metresPerUnit * _panel->object()->WorldScale().x;
}

void ZenkWorldUIStageBase::CleanStageBeforeLoadScene() {
    if (_root) _root->DisposeChildren();
}

void ZenkWorldUIStageBase::DefaultSortingRule() {
    if (!_root) return;
    std::vector<ui::Node*> children = _root->children();
    // Being stable, the sort leaves widgets of equal y in their present order, so they don't swap
    // places.
    std::ranges::stable_sort(children, {}, &ui::Node::y);
    _root->SetChildOrder(std::move(children));
}

}  // namespace quindle
