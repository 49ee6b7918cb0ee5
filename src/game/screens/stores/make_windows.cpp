// The two swipe games, pumping balloons and cutting hat boxes open, and the hat store's gift.
#include "bindings/Game/UIBalloonMakeFrame.h"
#include "bindings/Game/UIHatMakeFrame.h"
#include "foundation/sound/vibrate_util.h"
#include "game/businesses/balloon/balloon_store.h"
#include "game/businesses/balloon/pumper_swinger.h"
#include "game/businesses/hat/hat_boxes.h"
#include "game/businesses/hat/hat_store.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/screens/stores/hand_make_prograss.h"
#include "game/screens/stores/store_work_window.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "toolkit/swipe_tracker.h"

namespace quindle {
namespace {

// The course both games share: a finger move goes through OnSwipe to the pump or the box, whose
// callback ends in CountOneMade. At the second item the done page shows and the props go away,
// while the window stays open for its buttons.
template <class Frame>
class MakeWindow : public StoreWorkWindow {
public:
    static constexpr int TOTAL_COUNT_SHOULD_MAKE = 2;

protected:
    MakeWindow() {
        UseFullScreen();
        LockJoystick();
        ReportOpen();
    }

    // The finger's move since the last one, in stage units.
    virtual void OnSwipe(Vec2 move) = 0;

    Frame* uiPanel() const { return dynamic_cast<Frame*>(contentPane()); }

    void InitView() override {
        uiPanel()->ctrlState->SetPage(kMakingPage);
        uiPanel()->btnMoreBalloon->lblNum->SetText("+10");
        UpdateProgress();
    }

    void InitControl() override {
        CloseOnClick(uiPanel()->btnExit);
        CloseOnClick(uiPanel()->btnNoThanks);
        // The tracker listens on this window and is owned by it. A subclass that overrides
        // InitControl has to call this version, or no swipe reaches it.
        _gesture = std::make_unique<ui::SwipeTracker>(this);
        _gesture->onBegin.Add(this, &MakeWindow::OnFingerIn);
        _gesture->onMove.Add(this, &MakeWindow::OnFingerMoving);
    }

    bool isDone() const { return _cntMade >= TOTAL_COUNT_SHOULD_MAKE; }

    void CountOneMade() {
        ++_cntMade;
        UpdateProgress();
        uiPanel()->comGuide->SetVisible(false);
    }

private:
    static constexpr int kMakingPage = 0, kDonePage = 1;

    // Starts each touch afresh; otherwise its first move would include the jump from where the
    // last finger was lifted.
    void OnFingerIn() { _lastPos = _gesture->position; }
    // The exchange stores the new position and yields the old one, so going from (10, 40) to (10,
    // 65) passes on (0, 25).
    void OnFingerMoving() { OnSwipe(_gesture->position - std::exchange(_lastPos, _gesture->position)); }

    void UpdateProgress() {
        // The cast keeps the fraction: one item of two gives 0.5, where whole-number division
        // would give 0.
        uiPanel()->comProgress->UpdateProgress(static_cast<float>(_cntMade) / TOTAL_COUNT_SHOULD_MAKE);
        if (!isDone()) return;
        uiPanel()->ctrlState->SetPage(kDonePage);
        // Runs again from Dispose when the window goes, so an override has to bear being called
        // twice.
        PutPropsAway();
    }

    std::unique_ptr<ui::SwipeTracker> _gesture;
    Vec2 _lastPos{0};
    int _cntMade = 0;
};

}  // namespace

class BalloonMakeWindow : public MakeWindow<UI::Game::UIBalloonMakeFrame> {
    // The swipe that moves the handle through a whole stroke.
    static constexpr float MAX_DIS = 454.4f;

    void InitModel() override {
        Join(BalloonStore::inst());
        // The pump may be absent; the window then still joins the store, but swipes move nothing.
        if (PumperSwinger* pump = PumperSwinger::inst()) pump->Join({this, &BalloonMakeWindow::OnOneBalloonMade});
    }

    void InitControl() override {
        MakeWindow::InitControl();
        uiPanel()->btnMoreBalloon->OnVideoRwd.Add(this, &BalloonMakeWindow::OnMoreBalloonView);
    }

    void PutPropsAway() override {
        if (PumperSwinger* pump = PumperSwinger::inst()) pump->Exit();
    }

    void OnSwipe(Vec2 move) override {
        // Passes on a signed share of a stroke: a vertical move of 227.2 units pushes by 0.5, and
        // the same move back by -0.5.
        if (PumperSwinger* pump = PumperSwinger::inst()) pump->Push(move.y / MAX_DIS);
    }

    void OnOneBalloonMade() {
        GameOperationEvtCollector::CollectMakeBalloon();
        CountOneMade();
    }

    void OnMoreBalloonView(bool) {
        StoreRewards::GrantBalloons();
        Close();
    }
};

class HatMakeWindow : public MakeWindow<UI::Game::UIHatMakeFrame> {
    // The swipe that cuts a whole line.
    static constexpr float MAX_DIS = 448;

    void InitModel() override {
        Join(HatStore::inst());
        if (HatBox* box = HatBox::inst()) box->Join({this, &HatMakeWindow::OnBoxOpened});
    }

    void InitControl() override {
        MakeWindow::InitControl();
        uiPanel()->btnMoreBalloon->OnVideoRwd.Add(this, &HatMakeWindow::OnMoreBoxView);
        // The knife is down for as long as the finger is, apart from the swipe tracker, which
        // measures the cut.
        onTouchBegin.Add(this, &HatMakeWindow::LowerKnife);
        onTouchEnd.Add(this, &HatMakeWindow::RaiseKnife);
    }

    void PutPropsAway() override {
        if (HatBox* box = HatBox::inst()) box->Exit();
    }

    void LowerKnife() { PushKnife(true); }
    void RaiseKnife() { PushKnife(false); }
    static void PushKnife(bool isDown) {
        if (HatBoxCutter* cutter = HatBoxCutter::inst()) cutter->PushDown(isDown);
    }

    void OnSwipe(Vec2 move) override {
        if (HatBox* box = HatBox::inst()) box->Cut(move.x / MAX_DIS);
    }

    void OnBoxOpened() {
        // Counted before the hat takes off, so that isDone already includes this box when the hat
        // lands.
        CountOneMade();
        HatStore::inst()->BoxOpenHat({this, &HatMakeWindow::OnHatFly2Shelf}, HatBox::inst()->Position());
        VibrateUtil::Play();
        GameOperationEvtCollector::CollectOpenHatBox();
    }

    // The next box waits until the hat has reached the shelf. After the first box the count is 1
    // and a new one is loaded; after the second it is 2 and none comes.
    void OnHatFly2Shelf() {
        if (!isDone()) HatBox::inst()->Reload();
    }

    void OnMoreBoxView(bool) {
        // The gift window joins the same hat store, so this window is closed before that one
        // opens.
        Close();
        StoreRewards::OpenHatGift();
    }
};

// Holds the store's camera while the gift box gives. The hats keep coming if it goes first.
class HatOpenGiftWindow : public StoreWorkWindow {
public:
    HatOpenGiftWindow() { UseFullScreenCover(); }

private:
    static constexpr float kLongestSeconds = 3;

    void InitModel() override {
        LockJoystick();
        Join(HatStore::inst());
        // Clears away a hat box that the make window may have left in use.
        if (HatBox* box = HatBox::inst()) box->Exit();
        if (HatGiftBox* gift = HatGiftBox::inst()) gift->Open({this, &HatOpenGiftWindow::OnRewardComplete});
        // Closes the window even if there is no gift box to call back, or its reward takes longer
        // than this.
        After(kLongestSeconds, {this, &HatOpenGiftWindow::OnOverTimeDelay});
    }

    void OnRewardComplete() { Close(); }
    void OnOverTimeDelay() { Close(); }
};

REGISTER_WINDOW(BalloonMakeWindow);
REGISTER_WINDOW(HatMakeWindow);
REGISTER_WINDOW(HatOpenGiftWindow);

}  // namespace quindle
