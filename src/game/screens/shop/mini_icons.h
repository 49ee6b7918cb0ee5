// Small icons that lead to the shop and to its packs. They are switched off: each is built hidden, and a screen that
// wants one runs its InitView and InitControl.
#pragma once

#include "bindings/Game/UIMiniIconCountDownCom.h"
#include "bindings/Game/UIMiniIconShopCom.h"
#include "bindings/Game/UIPurchaseDiscountValue.h"
#include "windows/window_id.h"

namespace quindle {

enum class MiniIconType { NONE, NOADPACK, SUPERPACK, GEMPACK };

// Shows itself while its pack is on offer, with the discount and the time that it has left.
class MiniIconBtnBase : public ui::Panel {
public:
    void InitView() { UpdateView(); }
    void InitControl();

protected:
    MiniIconBtnBase(MiniIconType type, WindowId popup) : _iconType(type), _popup(popup) {}

    virtual bool CanShow() const { return false; }

private:
    void OnConstruct() override;
    void UpdateView();
    void OnBtnClick(ui::TouchEvent& touch) const;
    bool ShowsDiscountOf(const std::string& productId) const;

    MiniIconType _iconType;
    WindowId _popup;
    UI::Game::UIMiniIconCountDownCom* comCountDown = nullptr;
    UI::Game::UIPurchaseDiscountValue* comDiscountValue = nullptr;
};

class MiniIconNoAdCom : public MiniIconBtnBase {
public:
    MiniIconNoAdCom() : MiniIconBtnBase(MiniIconType::NOADPACK, WindowId::IAP_NOADPACK) {}

protected:
    bool CanShow() const override;
};

class MiniIconSuperPackCom : public MiniIconBtnBase {
public:
    MiniIconSuperPackCom() : MiniIconBtnBase(MiniIconType::SUPERPACK, WindowId::IAP_SUPERPACK) {}

protected:
    bool CanShow() const override;
};

class MiniIconGemPackCom : public MiniIconBtnBase {
public:
    MiniIconGemPackCom() : MiniIconBtnBase(MiniIconType::GEMPACK, WindowId::IAP_GEMPACK) {}

protected:
    bool CanShow() const override;
};

// Opens the shop, and wears a badge while free gems wait there.
class UIMiniIconShopCom : public UI::Game::UIMiniIconShopCom {
public:
    void InitControl();

private:
    void OnConstruct() override { SetVisible(false); }
    void OnPlaced() override;
    void UpdateState() { ctrlState->SetPage(0); }
    void UpdateTips();
};

}  // namespace quindle
