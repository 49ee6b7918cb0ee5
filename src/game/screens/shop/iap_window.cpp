// The shop: a full-screen list of packs. Its items do the selling.
#include "bindings/Game/UIPurchaseFrameWrapper.h"
#include "foundation/sound/sound_cache.h"
#include "game/screens/common/game_window.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_model.h"
#include "toolkit/scroller.h"
#include "windows/scroll_inertia_proxy.h"

namespace quindle {

// Opening the shop changes the scroll timings that all lists share, and Dispose puts them back. It
// must therefore run for every shop that was opened.
class IAPWindow : public GameWindow<UI::Game::UIPurchaseFrameWrapper> {
public:
    explicit IAPWindow(IapPurchaseFromUI from) : _from(from) {
        UseFullScreenCover();
        BusParkModel::inst()->iapFromUI = from;
        // Clears the scene that an ad window may have left, so that purchases here are not put
        // down to it.
        BusParkModel::inst()->iapFromScene.clear();
        LockJoystick();
        CountAsTopWindow();
        SoundCache::PlayOneShot(SoundCache::iapOpen);
        ReportOpen(static_cast<int>(from));
        // Before the items are built: they choose their products by it.
        IAPCenter::inst()->RefreshDiscountData();
    }

    void Dispose() override {
        ui::Scroller::glideSeconds = _originTweenTimeGo;
        ui::Scroller::springBackSeconds = _originTweenTimeDefault;
        // Empty if the window goes before InitView has run.
        if (_scrollInertiaProxy) _scrollInertiaProxy->Dispose();
        GameWindow::Dispose();
    }

private:
    static constexpr float kScrollToSeconds = 1.2f;
    static constexpr float kSpringBackSeconds = 0.45f;
    static constexpr float kScrollToGemsDelay = 0.8f;
    // How far down the list all gem packs are in view, above the banner.
    static constexpr float kGemPacksPosition = 0.722f;

    void InitView() override {
        _holderItems = skin()->purchaseFrame->holderItems;
        _scrollInertiaProxy.emplace(_holderItems);
        // These are static members of Scroller, so the slower glide and spring hold for every list
        // until the shop is disposed.
        ui::Scroller::glideSeconds = kScrollToSeconds;
        ui::Scroller::springBackSeconds = kSpringBackSeconds;
        if (_from == IapPurchaseFromUI::MainAddGemBtn) {
            // A player who came by the add-gems button sees the top of the list for 0.8 seconds,
            // then it glides down to the gem packs. Other ways in stay at the top.
            After(kScrollToGemsDelay,
                  {this, [this] { _holderItems->scroller()->SetPercentY(kGemPacksPosition, true); }});
        }
    }

    void InitControl() override {
        CloseOnClick(skin()->purchaseFrame->btnExit);
        // Keeps touches on the shop from reaching what listens further up.
        onTouchBegin.Add(this, [](ui::TouchEvent& touch) { touch.StopPropagation(); });
    }

    IapPurchaseFromUI _from;
    // Read as the window is constructed, before InitView overwrites them, so these are the values
    // to restore.
    float _originTweenTimeGo = ui::Scroller::glideSeconds;
    float _originTweenTimeDefault = ui::Scroller::springBackSeconds;
    ui::Panel* _holderItems = nullptr;
    std::optional<ScrollInertiaProxy> _scrollInertiaProxy;
};
REGISTER_WINDOW(IAPWindow, IapPurchaseFromUI);

}  // namespace quindle
