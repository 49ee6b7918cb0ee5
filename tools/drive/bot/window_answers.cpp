#include "drive/bot/window_answers.h"

#include <set>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "toolkit/node_paths.h"

namespace quindle::drive {
namespace {

// A person needs about this long to read a window.
constexpr float kReadingSeconds = 0.6f;

// The toilet's and the fire's posts ask for as long as the avatar stands on them, and it may walk off, which closes
// them. The fire's chore answers its own ask.
const std::set<std::string, std::less<>> kNeverInTheWay = {
    "FULL_ROOT", "FLASH_TIP", "MAIN", "IDLE_MAIN", "FULL_UI_GUIDE", "FIRE_ASK", "TOILET_PAPER_ASK"};

// Tried in this order within the window.
constexpr std::string_view kButtons[] = {"btnPark", "btnTryAgain", "btnThanks", "btnClose",
                                         "btnExit", "btnNoThanks", "btnAccept", "purchaseFrame/btnExit"};

bool IsInTheWay(const std::string& window) {
    // A store's card stays open but hides while the player is busy with another job.
    const bool isStoreCard = window == "BALLOON_ASK" || window == "HAT_ASK" || window == "COLA_ASK";
    return isStoreCard ? ui::FindShownNode(window + "/btnClose") != nullptr : !kNeverInTheWay.contains(window);
}

}  // namespace

bool TapIfShown(std::string_view pathEnd) {
    const ui::Node* node = ui::FindShownNode(pathEnd);
    if (!node) return false;
    const Vec2 centre = node->globalCenter();
    FreeTheFinger();
    Input::Press(centre);
    Step();
    Input::Release();
    Step();
    return true;
}

bool IsWindowOpen(std::string_view name) {
    const Json state = State();
    return std::ranges::count(state["windows"].items(), Json(name)) > 0;
}

void Idle(float seconds) {
    Step(static_cast<int>(seconds / Time::kDefaultDelta));
}

bool AnswerWindow() {
    const Json state = State();
    std::string top;
    for (const Json& window : state["windows"].items()) {
        if (IsInTheWay(window.AsString())) top = window.AsString();
    }
    if (top.empty()) return false;

    Idle(kReadingSeconds);
    // The overlay lets only the button that it points at through.
    if (IsWindowOpen("FULL_UI_GUIDE")) TapIfShown("comUpTicket/btnUpgrade");
    for (const std::string_view button : kButtons) {
        if (TapIfShown(fmt::format("{}/{}", top, button))) break;
    }
    return true;
}

}  // namespace quindle::drive
