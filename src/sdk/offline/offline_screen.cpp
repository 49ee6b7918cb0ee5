/*
 * Builds panels from the "Offline" package and puts them on the stage above the game. Open also
 * tracks its screen, and game time is suspended while a tracked screen is left; a strip is not
 * tracked and lets the game run on.
 */
#include "sdk/offline/offline_screen.h"

#include "engine/core/time.h"
#include "toolkit/package.h"
#include "toolkit/stage.h"

namespace quindle::OfflineScreen {
namespace {

constexpr std::string_view kPackage = "Offline";
// Above anything that the game itself shows.
constexpr int kStripOrder = 1'000'000;
// One above the strips, so a full screen covers a banner.
constexpr int kScreenOrder = kStripOrder + 1;

std::vector<Ref<ui::Panel>> openScreens;

ui::Panel* AddToStage(const std::string& name, std::string_view item, int order) {
    // The package is loaded on first use.
    if (!ui::Package::Find(kPackage) && !ui::Package::Add(fmt::format("UI/{}", kPackage))) return nullptr;
    ui::Panel* panel = ui::Package::CreateObject(kPackage, item);
    if (!panel) return nullptr;
    panel->name = name;
    panel->SetSortingOrder(order);
    ui::Stage::inst()->AddChild(panel);
    return panel;
}

void UpdateCover() {
    // Screens that are gone are dropped first. With two open, closing one leaves the game
    // suspended until the other closes too.
    std::erase_if(openScreens, [](const Ref<ui::Panel>& screen) { return !screen; });
    Time::SetSuspended(!openScreens.empty());
}

}  // namespace

ui::Panel* Open(const std::string& name, std::string_view item, std::function<void(bool)> answer) {
    ui::Panel* screen = AddToStage(name, item, kScreenOrder);
    if (!screen) {
        answer(false);
        return nullptr;
    }
    screen->FillParent();
    for (const bool accepts : {true, false}) {
        ui::Node* button = screen->GetChild(accepts ? "btnAccept" : "btnClose");
        button->onClick.Add(screen, [screen, button, accepts, answer] {
            if (button->grayed()) return;
            // The order matters: the screen goes, then the suspension is worked out again, and
            // only then does the answer run. An answer that opens another screen therefore
            // suspends the game anew.
            screen->Dispose();
            UpdateCover();
            answer(accepts);
        });
    }
    openScreens.emplace_back(screen);
    UpdateCover();
    return screen;
}

ui::Panel* OpenStrip(const std::string& name, std::string_view item) {
    ui::Panel* strip = AddToStage(name, item, kStripOrder);
    if (strip) strip->FillParent();
    return strip;
}

std::vector<std::string> OpenNames() {
    std::vector<std::string> names;
    for (const Ref<ui::Panel>& screen : openScreens) {
        // A screen removed by other means stays in the list until the next UpdateCover, so it is
        // skipped here.
        if (screen) names.push_back(screen->name);
    }
    return names;
}

}  // namespace quindle::OfflineScreen
