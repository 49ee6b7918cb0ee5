// Drives a button that sells an offer for a rewarded video or for gems: shows which is possible, takes the click, and
// tells the button's owner of the reward. The button owns its proxy.
//
//   _proxy = BtnAdProxy::Create(AdSceneName::SCN_VIDEO_RECOVER, *this, BusParkModel::AD_TO_GEM);
#pragma once

#include <memory>
#include <string>

#include "game/state/iap_purchase_from_ui.h"
#include "toolkit/panel.h"

namespace quindle {

// The pages of such a button's "ctrlState".
enum class AdBtnPage { VideoReady, VideoLoading, PayGems };

// Which of the two video pages fits the placement just now.
AdBtnPage VideoPageOf(const std::string& adSceneName);
// Takes the gems; with too few it takes nothing and opens the shop. `subject` tells analytics what was bought.
bool PayGemsOrOpenShop(int gemCnt, int subject, const std::string& adSceneName, IapPurchaseFromUI from);

// A panel with a controller "ctrlState" that a BtnAdProxy serves.
class IAdBtn {
public:
    virtual ~IAdBtn() = default;

    // Raised, always with true, once the video was watched to the end or the gems were paid.
    Delegate<void(bool)> OnVideoRwd;
};

class BtnAdProxy : public Object {
public:
    // Builds, then initialises: the first UpdateState must reach the subclass.
    template <class Proxy = BtnAdProxy>
    static std::unique_ptr<BtnAdProxy> Create(std::string adSceneName, IAdBtn& holder, int gemCnt) {
        std::unique_ptr<BtnAdProxy> proxy(new Proxy);
        proxy->Init(std::move(adSceneName), holder, gemCnt);
        return proxy;
    }

    // From here on it hears nothing, not even the close of a video that it started.
    void Dispose() { MarkDead(); }
    void ChangeAdSceneName(std::string name) { _adSceneName = std::move(name); }
    // Reacts as the finger lands, and keeps the touch from whatever lies behind the button.
    void CaptureTouchBegin();
    // Gems come first: with enough of them the button offers gems even when a video is ready.
    virtual void UpdateState();

protected:
    BtnAdProxy() = default;
    void ShowPage(AdBtnPage page) { _ctrlState->SetPage(static_cast<int>(page)); }

    std::string _adSceneName;

private:
    void Init(std::string adSceneName, IAdBtn& holder, int gemCnt);
    void OnHodlerClick();
    void OnGemClick();
    void OnAdClick();
    void OnVideoClose(bool isRwd);
    void OnVideoStateChange(bool) { UpdateState(); }
    void OnGemChange(int) { UpdateState(); }

    IAdBtn* _holder = nullptr;
    ui::Panel* _button = nullptr;
    Ref<ui::Controller> _ctrlState;
    int _gemCnt = 0;
};

// Never offers gems.
class BtnAdBanGemProxy : public BtnAdProxy {
public:
    void UpdateState() override { ShowPage(VideoPageOf(_adSceneName)); }
};

}  // namespace quindle
