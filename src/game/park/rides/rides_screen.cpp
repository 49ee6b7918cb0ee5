// The little screen over a ride's entrance: its riders, its seats and its level.
#include "bindings/ParkScene/UIRidesInfoScreenCom.h"
#include "foundation/texts/game_text.h"
#include "game/park/rides/rides_manager.h"
#include "windows/world_ui_probe.h"

namespace quindle {
namespace {

constexpr int kLastOneDigitLevel = 9;

// Reads the ride after each movement step and touches the widget only when riders, seats or level
// differ from what was last shown.
class RidesScreen : public ZenkWorldUIProbe {
public:
    void Describe(Fields& fields) override {
        ZenkWorldUIProbe::Describe(fields);
        FIELDS(_ridesId);
    }

    void OnStart() override {
        ZenkWorldUIProbe::OnStart();
        if (const RidesManager* rides = RidesManager::inst()) _ridesHost = rides->GetRides(_ridesId);
    }

    void OnAfterMovement() override { UpdateRidesInfo(); }

    void UpdateRidesInfo() {
        if (!_uiScreen || !_ridesHost) return;
        const Info info{_ridesHost->RidesJoinInTouristCnt(), _ridesHost->RidesMaxTouristCnt(), _ridesHost->RidesLv()};
        // Stores the new numbers and compares the old ones in one step. An empty _shown equals no
        // Info, so the first pass always writes. It comes after the guard above, so numbers are
        // not marked as shown while the widget is missing.
        if (std::exchange(_shown, info) == info) return;
        _uiScreen->lblNum->SetText(fmt::format("{}/{}", info.riders, info.seats));
        // Page 1 means full: 4/5 gives page 0, 5/5 gives 1, and 0/0 also gives 1.
        _uiScreen->ctrlState->SetPage(info.riders >= info.seats ? 1 : 0);
        // Level 9 takes the text with a space before the number, level 10 the one without.
        const std::string level = info.level > kLastOneDigitLevel ? GameText::_("Lv{0}") : GameText::_("Lv {0}");
        _uiScreen->lblLv->SetText(GameText::Format(level, info.level));
    }

protected:
    void OnUICreated() override { _uiScreen = dynamic_cast<UI::ParkScene::UIRidesInfoScreenCom*>(_ui.get()); }

private:
    struct Info {
        int riders;
        int seats;
        int level;

        bool operator==(const Info&) const = default;
    };

    RidesId _ridesId = RidesId::NONE;
    Ref<UI::ParkScene::UIRidesInfoScreenCom> _uiScreen;
    Ref<Rides> _ridesHost;
    std::optional<Info> _shown;
};

REGISTER_COMPONENT(RidesScreen);

}  // namespace
}  // namespace quindle
