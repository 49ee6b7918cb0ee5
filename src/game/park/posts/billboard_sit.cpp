/*
 * Opens a window when a collider with the right tag enters and closes it when that leaves. The
 * delayed post replaces both trigger handlers: there the conductor switches the widget's page, and
 * the player's collider works the window.
 */
#include "game/park/posts/billboard_sit.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "windows/window_manager.h"
#include "windows/world_ui_probe.h"

namespace quindle {

REGISTER_COMPONENT(BillboardSit);
REGISTER_COMPONENT(DelayBillboardSit);

void BillboardSit::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Conductor)) EnterSit();
}

void BillboardSit::OnTriggerExit(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Conductor)) CloseWindow();
}

void BillboardSit::EnterSit() {
    WindowManager::Open(_window4Open);
}

void BillboardSit::CloseWindow() {
    // The window may have been closed in some other way by now.
    if (WindowManager::IsOpened(_window4Open)) WindowManager::Close(_window4Open, false);
}

void DelayBillboardSit::OnEnable() {
    // Resets a widget left on its ready page when the post was hidden. Before the start there is
    // nothing to reset.
    if (HasStarted()) ShowReady(false);
}

void DelayBillboardSit::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Conductor)) ShowReady(true);
    if (other.object()->HasTag(ZenkTags::Player)) EnterSit();
}

void DelayBillboardSit::OnTriggerExit(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Conductor)) ShowReady(false);
    if (other.object()->HasTag(ZenkTags::Player)) CloseWindow();
}

void DelayBillboardSit::ShowReady(bool ready) {
    auto* probe = object()->GetInChildren<ZenkWorldUIProbe>();
    ui::Panel* widget = probe ? probe->ui() : nullptr;
    // Does nothing if the probe, its widget or the controller is absent.
    if (ui::Controller* state = widget ? widget->GetController("ctrlState") : nullptr) state->SetPage(ready ? 1 : 0);
}

}  // namespace quindle
