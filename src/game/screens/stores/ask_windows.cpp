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
protected:
    explicit StoreAskWindow(std::string rewardLabel) : _rewardLabel(std::move(rewardLabel)) { this->UseFullScreen(); }

    virtual void OnVideoUnlockStaff() = 0;
    virtual void OnDiyClick() = 0;

    // Steps aside for the make window, and comes back if that leaves the store empty.
    void MakeByHand(WindowId makeWindow, StoreRides* store) {
        if (_winMake) return;
        _store = store;
        WindowManager::Open(makeWindow);
        _winMake = dynamic_cast<StoreWorkWindow*>(WindowManager::GetWindow(makeWindow));
        if (_winMake) _winMake->onWindowClose.Add(this, &StoreAskWindow::OnMakeWindowClose);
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

    void UpdatePanel() {
        if (this->skin()) this->skin()->SetVisible(!_winMake && !IsPlayerBusy());
    }

    void OnMakeWindowClose() {
        _winMake = nullptr;
        _store && _store->hasItem4Sale() ? this->Close() : UpdatePanel();
    }

    std::string _rewardLabel;
    Ref<StoreRides> _store;
    Ref<StoreWorkWindow> _winMake;
};

}  // namespace

class BalloonAskWindow : public StoreAskWindow<UI::Game::UIBalloonAskFrame> {
public:
    BalloonAskWindow() : StoreAskWindow("+10") {}

private:
    void OnDiyClick() override { MakeByHand(WindowId::BALLOON_MAKE, BalloonStore::inst()); }
    void OnVideoUnlockStaff() override {
        StoreRewards::GrantBalloons();
        Close();
    }
};

class HatAskWindow : public StoreAskWindow<UI::Game::UIHatAskFrame> {
public:
    HatAskWindow() : StoreAskWindow("+10") {}

private:
    void OnDiyClick() override { MakeByHand(WindowId::HAT_MAKE, HatStore::inst()); }
    void OnVideoUnlockStaff() override {
        Close();
        StoreRewards::OpenHatGift();
    }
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
