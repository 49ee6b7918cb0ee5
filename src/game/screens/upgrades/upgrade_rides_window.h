// Opens at a ride's upgrade post, and sells its next level (a dearer ticket, and park stars) and more seats.
#pragma once

#include "bindings/Game/UIUpgradeRidesFrame.h"
#include "game/screens/common/game_window.h"
#include "game/state/balance_tables.h"
#include "game/state/ride_records.h"

namespace quindle {

class Rides;

class UpgradeRidesWindow : public GameWindow<UI::Game::UIUpgradeRidesFrame> {
public:
    explicit UpgradeRidesWindow(int ridesId);
    void Dispose() override;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    // Each is null when there is no such row: a ride may have none at all, and the top has no next.
    const ParkUpgradeLevelData* CurrentLevel() const;
    const ParkUpgradeLevelData* NextLevel() const;
    const RideUpgradeAttrData* NextSeats() const;

    void ShowNewPlayerGuide();
    void ReportVisit() const;
    void DrawTicketPanel(bool animation);
    void DrawMilestoneBar(bool animation);
    void DrawPrices();

    void LevelUp();
    void CelebrateLevel(const ParkUpgradeLevelData& level);
    void SeatUp();
    void FinishPurchase(int mark, int count);

    RidesId _ridesId;
    RidesInst* _ridesInst = nullptr;
    RidesUpAttr* _rideUpAttr = nullptr;
    Ref<Rides> _rides;
    const RideLevels* _lstRideUpgradeData = nullptr;
    const RideAttrSteps* _lstRideUpgradeAttrData = nullptr;
    UI::Game::UIUpgradeRidesTicketCom* _uiUpTicket = nullptr;
    UI::Game::UIUpgradeRidesAttrCom* _uiUpMaxTourist = nullptr;
};

}  // namespace quindle
