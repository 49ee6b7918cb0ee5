// The sold-out notices of the three stores. Each offers a reward or the work by hand, and leaves the joystick free.
#include "bindings/Game/UIBalloonAskFrame.h"
#include "bindings/Game/UIColaAskFrame.h"
#include "bindings/Game/UIHatAskFrame.h"
#include "game/businesses/balloon/balloon_store.h"
#include "game/businesses/hat/hat_store.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/screens/stores/store_work_window.h"

namespace quindle {
namespace {

constexpr WindowId kStoreAsks[] = {WindowId::BALLOON_ASK, WindowId::HAT_ASK, WindowId::COLA_ASK};
// These leave the player free in the park, though they need the screen.
constexpr WindowId kOtherPrompts[] = {WindowId::TOILET_PAPER_ASK, WindowId::FIRE_ASK, WindowId::SUIT_CASE,
                                      WindowId::BILLBOARD, WindowId::MORE_TOURIST_ASK};

// A store can sell out while the player is anywhere, and its notice must not get in the way of a job or a window.
bool IsPlayerBusy() {
    return (GamingCenter::isIdleMode() && !GamingCenter::isFreeInIlde()) ||
           std::ranges::any_of(kOtherPrompts, WindowManager::IsOpened);
}

template <class Frame>
class StoreAskWindow : public GameWindow<Frame> {
public:
    void Dispose() override {
        ReleaseControl();
        GameWindow<Frame>::Dispose();
    }

protected:
    explicit StoreAskWindow(std::string rewardLabel) : _rewardLabel(std::move(rewardLabel)) { this->UseFullScreen(); }

    virtual void OnVideoUnlockStaff() = 0;
    virtual void OnDiyClick() = 0;
    // The make window that this notice waits for; cola's has none.
    virtual Ref<StoreWorkWindow>* winMake() { return nullptr; }

    // Steps aside for the make window, and comes back if that leaves the store empty.
    void MakeByHand(WindowId makeWindow, StoreRides* store) {
        Ref<StoreWorkWindow>& made = *winMake();
        if (made) return;
        _store = store;
        WindowManager::Open(makeWindow);
        made = dynamic_cast<StoreWorkWindow*>(WindowManager::GetWindow(makeWindow));
        if (made) made->onWindowClose.Add(this, &StoreAskWindow::OnMakeWindowClose);
        UpdatePanel();
    }

private:
    void InitModel() override {
        // They share one place on the screen.
        for (const WindowId other : kStoreAsks) {
            if (other != this->windowId()) WindowManager::Close(other);
        }
    }

    void InitView() override { this->skin()->btnGetStaff->lblNum->SetText(_rewardLabel); }

    void InitControl() override {
        this->skin()->btnGetStaff->OnVideoRwd.Add(this, [this](bool) { OnVideoUnlockStaff(); });
        this->skin()->btnDIY->onClick.Add(this, &StoreAskWindow::OnDiyClick);
        this->CloseOnClick(this->skin()->GetChild("btnClose"));
    }

    void OnUpdate() override {
        GameWindow<Frame>::OnUpdate();
        UpdatePanel();
    }

    bool isMaking() {
        Ref<StoreWorkWindow>* made = winMake();
        return made && *made;
    }

    void UpdatePanel() {
        if (this->skin()) this->skin()->SetVisible(!isMaking() && !IsPlayerBusy());
    }

    void OnMakeWindowClose() {
        *winMake() = nullptr;
        _store && _store->hasItem4Sale() ? this->Close() : UpdatePanel();
    }

    // A make window may outlive this notice, which the bus run closes.
    void ReleaseControl() {
        if (this->skin()) {
            this->skin()->btnGetStaff->OnVideoRwd.RemoveAll(this);
            this->skin()->btnDIY->onClick.Remove(this, &StoreAskWindow::OnDiyClick);
        }
        if (isMaking()) (*winMake())->onWindowClose.RemoveAll(this);
    }

    std::string _rewardLabel;
    Ref<StoreRides> _store;
};

}  // namespace

class BalloonAskWindow : public StoreAskWindow<UI::Game::UIBalloonAskFrame> {
public:
    BalloonAskWindow() : StoreAskWindow("+10") {}

private:
    void OnDiyClick() override { MakeByHand(WindowId::BALLOON_MAKE, BalloonStore::inst()); }
    Ref<StoreWorkWindow>* winMake() override { return &_winMakeBalloon; }
    void OnVideoUnlockStaff() override {
        StoreRewards::GrantBalloons();
        Close();
    }

    Ref<StoreWorkWindow> _winMakeBalloon;
};

class HatAskWindow : public StoreAskWindow<UI::Game::UIHatAskFrame> {
public:
    HatAskWindow() : StoreAskWindow("+10") {}

private:
    void OnDiyClick() override { MakeByHand(WindowId::HAT_MAKE, HatStore::inst()); }
    Ref<StoreWorkWindow>* winMake() override { return &_winHatMake; }
    void OnVideoUnlockStaff() override {
        Close();
        StoreRewards::OpenHatGift();
    }

    Ref<StoreWorkWindow> _winHatMake;
};

class ColaAskWindow : public StoreAskWindow<UI::Game::UIColaAskFrame> {
public:
    ColaAskWindow() : StoreAskWindow("+30") {}

private:
    void OnDiyClick() override {
        Close();
        WindowManager::Open(WindowId::COLA_MOVING);
    }
    void OnVideoUnlockStaff() override {
        Close();
        StoreRewards::CallColaRobots();
    }
};

REGISTER_WINDOW(BalloonAskWindow);
REGISTER_WINDOW(HatAskWindow);
REGISTER_WINDOW(ColaAskWindow);

}  // namespace quindle
