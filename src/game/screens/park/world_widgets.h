// The lesser widgets of the park's world interface.
#pragma once

#include "bindings/ParkScene/UIWorldAnchorCom.h"
#include "game/screens/park/ui_unlocker_com.h"

namespace quindle {

// A pad whose picture fills the whole widget. The park's stage builds every pad as a plain UIUnlockerCom instead.
class UINormalUnlockerCom : public UIUnlockerCom {
public:
    void UpdateProgress(const BigInt& payed, const BigInt& total) override;
};

// Names the star level that something waits for.
class UIStarUnlockerCom : public ui::Panel {
public:
    void SetStarLevel(int level) { txtLevel->SetText(std::to_string(level)); }

private:
    void OnConstruct() override { txtLevel = ui::BindChild<ui::Text>(*this, "txtLevel"); }

    ui::Text* txtLevel = nullptr;
};

// The panel that the park's world widgets hang from.
class UIWorldAnchorCom : public UI::ParkScene::UIWorldAnchorCom {
public:
    // The last one built, or null.
    static UIWorldAnchorCom* inst() { return _inst; }

private:
    void OnConstruct() override;

    static inline Ref<UIWorldAnchorCom> _inst;
};

}  // namespace quindle
