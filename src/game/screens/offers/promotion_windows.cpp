// The two windows that ask a favour: to try another of our games, and to rate this one.
#include "bindings/Game/UICrossAdFrame.h"
#include "bindings/Game/UIRateUsAskFrame.h"
#include "engine/platform/device.h"
#include "game/businesses/offers/cross_game_billboard_manager.h"
#include "game/screens/common/game_window.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/shop/store_review.h"

namespace quindle {

// Offers the game that the billboards show.
class CrossAdWindow : public GameWindow<UI::Game::UICrossAdFrame> {
public:
    CrossAdWindow() {
        const CrossGameBillboardManager* billboards = CrossGameBillboardManager::inst();
        const int shown = billboards ? billboards->curGameIdx() : 0;
        // An index the list does not hold falls back to 0: with two links, 1 stays 1, while 2 or
        // -1 gives 0. std::ssize is signed, so comparing it with an int is sound.
        _curGameIdx = shown >= 0 && shown < std::ssize(_lstStoreUrl) ? shown : 0;
        // The index stays fixed from here on, so that the report, the picture, the click event and
        // the link all name one game, even if the billboards move on.
        ReportOpen(_curGameIdx);
    }

private:
    static constexpr std::array _lstStoreUrl = {
        "market://details?id=com.game.corvelle&referrer=utm_source%3Dzenkora%26utm_campaign%3Dbus_quindle",
        "market://details?id=com.game.dantrix&referrer=utm_source%3Dzenkora%26utm_campaign%3Dbus_quindle",
    };

    // The pages of ctrlGame must stand in the order of _lstStoreUrl.
    void InitView() override { skin()->ctrlGame->SetPage(_curGameIdx); }
    void InitControl() override {
        CloseOnClick(skin()->btnClose);
        skin()->btnInstall->onClick.Add(this, &CrossAdWindow::OnInstallClick);
    }

    void OnInstallClick() {
        AnalysticsUtil::CollectCaClick(_curGameIdx);
        Device::OpenLink(_lstStoreUrl[_curGameIdx]);
        Close();
    }

    int _curGameIdx = 0;
};
REGISTER_WINDOW(CrossAdWindow);

class RateUsAskWindow : public GameWindow<UI::Game::UIRateUsAskFrame> {
public:
    RateUsAskWindow() {
        UsePop();
        fadeInDuration = kPopInSeconds;
        UseModal(kModalAlpha);
        LockJoystick();
    }

    void Dispose() override {
        // Drops a handler that was not used, so that it does not outlive the window that could
        // have called it.
        ZenkReviewManager::calleeInAppRateUs = nullptr;
        GameWindow::Dispose();
    }

private:
    static constexpr float kPopInSeconds = 0.33f;
    static constexpr float kModalAlpha = 0.4f;

    void InitControl() override {
        CloseOnClick(skin()->btnClose);
        CloseOnClick(skin()->btnUnlike);
        skin()->btnLike->onClick.Add(this, [this] {
            // Taken out before it is called, so that a second click cannot run the same handler
            // again. Whoever opens the window must have set it, as it is called without a check.
            std::exchange(ZenkReviewManager::calleeInAppRateUs, nullptr)();
            Close();
        });
    }
};
REGISTER_WINDOW(RateUsAskWindow);

}  // namespace quindle
