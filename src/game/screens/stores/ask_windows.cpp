// The sold-out notices of the three stores. Each offers a reward or the work by hand, and leaves the joystick free.
#include "bindings/Game/UIBalloonAskFrame.h"
#include "bindings/Game/UIColaAskFrame.h"
#include "bindings/Game/UIHatAskFrame.h"
#include "game/businesses/balloon/balloon_store.h"
#include "game/businesses/hat/hat_store.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/screens/stores/store_work_window.h"

namespace quindle {
namespace {

constexpr WindowId kStoreAsks[] = {WindowId::BALLOON_ASK, WindowId::HAT_ASK, WindowId::COLA_ASK};
constexpr WindowId kOtherAsks[] = {WindowId::TOILET_PAPER_ASK, WindowId::FIRE_ASK};

// A store can sell out while the player is anywhere, and its notice must not get in the way of another job.
bool IsPlayerOnAnotherJob() {
    const ParkPlayerCenter* players = ParkPlayerCenter::inst();
    return (players && players->curWorker() != PlayerType::CEO) ||
           std::ranges::any_of(kOtherAsks, WindowManager::IsOpened);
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
        _isInPark = GamingCenter::joinedIdle();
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
        const bool wasInPark = std::exchange(_isInPark, GamingCenter::joinedIdle());
        wasInPark && !_isInPark ? this->Close() : UpdatePanel();
    }

    void UpdatePanel() {
        const bool isCovered = _winMake || WindowManager::IsOpened(WindowId::HAT_GIFT) || IsPlayerOnAnotherJob();
        if (this->skin()) this->skin()->SetVisible(!isCovered);
    }

    void OnMakeWindowClose() {
        _winMake = nullptr;
        _store && _store->hasItem4Sale() ? this->Close() : UpdatePanel();
    }

    std::string _rewardLabel;
    Ref<StoreRides> _store;
    Ref<StoreWorkWindow> _winMake;
    bool _isInPark = false;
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
