/*
 * Maps items of the "Game" package to the widget classes to be built for them, and creates panels
 * with that mapping in force. BindAll fills the class factory once, guarded by a static flag, and
 * CreateObject calls it before each creation. Since the last registration of an item wins, the
 * first call of either has to come after the generated binder has run.
 */
#include "game/screens/shop/zenk_ui_panel_binder.h"

#include "bindings/Game/UIAdDJBtn.h"
#include "bindings/Game/UIAdGemGiftPackBtn.h"
#include "bindings/Game/UIAdMonopolyBtn.h"
#include "bindings/Game/UIGemPackCom.h"
#include "bindings/Game/UIMiniIconGemPackCom.h"
#include "bindings/Game/UIMiniIconNoAdCom.h"
#include "bindings/Game/UIMiniIconSuperPackCom.h"
#include "bindings/Game/UIPopupPurchaseBtn.h"
#include "bindings/Game/UIRemoveAdPackCom.h"
#include "bindings/Game/UIRestoreLabelBtn.h"
#include "bindings/Game/UISuperPackCom.h"
#include "game/screens/offers/buff_tickers.h"
#include "game/screens/shop/iap_items.h"
#include "game/screens/shop/mini_icons.h"
#include "game/screens/shop/restore_btn.h"

namespace quindle {

REGISTER_WIDGET(UIRestoreBtn);

void ZenkUIPanelBinder::BindAll() {
    // The flag is set before the first registration, so a repeated call returns here.
    if (std::exchange(_hasBinded, true)) return;
    using ui::ClassFactory;
    ClassFactory::Register<AdBuffMonopolyTicker>(UI::Game::UIAdMonopolyBtn::URL);
    ClassFactory::Register<AdBuffDJTicker>(UI::Game::UIAdDJBtn::URL);
    ClassFactory::Register<SuperPackIAPItm>(UI::Game::UISuperPackCom::URL);
    ClassFactory::Register<RemoveAdIAPItem>(UI::Game::UIRemoveAdPackCom::URL);
    ClassFactory::Register<GemPackIAPItm>(UI::Game::UIGemPackCom::URL);
    ClassFactory::Register<PopupPurchaseBtnIAPItem>(UI::Game::UIPopupPurchaseBtn::URL);
    ClassFactory::Register<MiniIconNoAdCom>(UI::Game::UIMiniIconNoAdCom::URL);
    ClassFactory::Register<MiniIconSuperPackCom>(UI::Game::UIMiniIconSuperPackCom::URL);
    ClassFactory::Register<MiniIconGemPackCom>(UI::Game::UIMiniIconGemPackCom::URL);
    // The item is the label button, not the one whose generated class UIRestoreBtn derives from,
    // so the label hides itself on construction too.
    ClassFactory::Register<UIRestoreBtn>(UI::Game::UIRestoreLabelBtn::URL);
    ClassFactory::Register<AdGemGiftPackItem>(UI::Game::UIAdGemGiftPackBtn::URL);
}

ui::Panel* ZenkUIPanelBinder::CreateObject(std::string_view packageName, std::string_view componentName) {
    BindAll();
    return ui::Package::CreateObject(packageName, componentName);
}

}  // namespace quindle
