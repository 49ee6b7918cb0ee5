// The post beside a ride that shows its level and the cost of the next, and opens the upgrade window. The posts appear
// with the park's second ride.
#include "bindings/ParkScene/UIRideUpgradeSitCom.h"
#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "foundation/texts/game_text.h"
#include "game/park/posts/billboard_sit.h"
#include "game/park/rides/ride_tables.h"
#include "game/state/bus_park_model.h"
#include "windows/window_manager.h"
#include "windows/world_ui_probe.h"

namespace quindle {
namespace {

// Follows three park messages to decide whether the post is open, and reads the level and cost
// afresh from the model whenever it redraws.
class RidesUpgradeSit : public DelayBillboardSit {
public:
    static constexpr int SHOW_LEVEL = 4;
    static constexpr int SHOW_UNLOCKED_SLOTS = SlotId::SLOT_R2;

    void Describe(Fields& fields) override {
        DelayBillboardSit::Describe(fields);
        FIELDS(_ridesId, _ui);
    }

    void OnStart() override {
        // The post stays closed until a message opens it.
        HideUI();
        MsgType::ENTER_PARK.Add(this, &RidesUpgradeSit::OnEnterPark);
        MsgType::RIDES_LEVEL_CHANGE.Add(this, &RidesUpgradeSit::OnRidesLevelChange);
        MsgType::RIDES_UNLOCKED.Add(this, &RidesUpgradeSit::OnRidesUnlock);
    }

    void EnterSit() override { WindowManager::Open(_window4Open, {static_cast<int>(_ridesId)}); }

private:
    int level() const { return BusParkModel::inst()->FetchRidesInst(_ridesId)->lv; }
    // The table has one entry per level, so with 5 entries level 4 can still be upgraded and level
    // 5 cannot.
    bool isBelowTopLevel() const { return level() < std::ssize(LevelsOfRide(_ridesId)); }
    bool isOffered() const {
        return BusParkModel::inst()->HasRidesUnlocked(_ridesId) &&
               BusParkModel::inst()->HasRidesUnlocked(SHOW_UNLOCKED_SLOTS);
    }

    void OnEnterPark() { isOffered() && isBelowTopLevel() ? ShowUI() : HideUI(); }

    void OnRidesUnlock(RidesInst& record) {
        // Either unlock may come last and complete the pair that isOffered needs, so both are
        // listened for; their order does not matter.
        const bool concernsIt =
            record.numSlot == RidesIdExt::ConvertToSlotId(_ridesId) || record.numSlot == SHOW_UNLOCKED_SLOTS;
        if (concernsIt && isOffered()) ShowUI();
    }

    void OnRidesLevelChange(int rideId) {
        // Below the top only the text is refreshed. The post is not opened here, so a level change
        // cannot reveal it before it is offered.
        if (rideId == static_cast<int>(_ridesId)) isBelowTopLevel() ? UpdateUI() : HideUI();
    }

    void ShowUI() {
        SetOpened(true);
        UpdateUI();
    }

    void HideUI() { SetOpened(false); }

    // Widget and collider switch together, so a hidden post cannot be triggered by walking through
    // it.
    void SetOpened(bool opened) {
        _ui->SetActive(opened);
        object()->Get<Collider>()->SetEnabled(opened);
    }

    void UpdateUI() {
        ZenkWorldUIProbe* probe = _ui->Get<ZenkWorldUIProbe>();
        auto* icon = probe ? probe->uiAs<UI::ParkScene::UIRideUpgradeSitCom>() : nullptr;
        // Without a probe or its widget nothing is written; the next ShowUI or level change tries
        // again.
        if (!icon) return;
        icon->txtLv->SetText(GameText::Format(GameText::STAR_2(), level()));
        // The cost of leaving a level sits at index level - 1: level 3 reads entry 2. The lower
        // bound keeps level 0 from reading entry -1, and at the top level the cost is hidden.
        const bool hasNextLevel = level() >= 1 && isBelowTopLevel();
        icon->txtCnt->SetVisible(hasNextLevel);
        if (hasNextLevel) icon->txtCnt->SetText(FormatToKMB(LevelsOfRide(_ridesId)[level() - 1].upCostBig));
    }

    RidesId _ridesId = RidesId::NONE;
    // Carries the widget.
    Ref<SceneObject> _ui;
};

REGISTER_COMPONENT(RidesUpgradeSit);

}  // namespace
}  // namespace quindle
