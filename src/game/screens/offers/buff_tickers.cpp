/*
 * Runs the countdowns in two ways. The two buff tickers fade in and out on their change event and,
 * while shown, read the time left from AdGlobalBuffer on each update. The vehicle's countdown asks
 * the rental again at each tick of a timer and hides itself at zero.
 */
#include "game/screens/offers/buff_tickers.h"

#include "foundation/base/msg_type.h"
#include "foundation/texts/game_text.h"
#include "game/businesses/offers/ad_park_player_vehicle.h"
#include "game/state/ad_global_buffer.h"
#include "toolkit/timers.h"

namespace quindle {

REGISTER_WIDGET(UIAdVehicleTickerCom);

void AdBuffTickerBase::OnConstruct() {
    BuffFader::OnConstruct();
    _txtTime = GetChild<ui::Panel>("comCountDown")->GetChild("txtTime");
    _changed.Add(this, &AdBuffTickerBase::OnBuffChange);
    // A buff that began before this widget was built raised its event too early to be heard.
    if (timeLeft() > 0) ShowUp();
}

void AdBuffTickerBase::OnUpdate() {
    const int seconds = static_cast<int>(timeLeft());
    // Sets the text only when the whole second changes: 65.9 and 65.1 both count as 65, 64.9 sets
    // it anew. During the fade-out the text stands still, as showup() is already false.
    if (showup() && std::exchange(_shownSeconds, seconds) != seconds) _txtTime->SetText(TimeText(timeLeft()));
}

void AdBuffTickerBase::OnBuffChange(bool active) {
    if (active) {
        ShowUp();
    } else {
        Revoke();
    }
}

AdBuffMonopolyTicker::AdBuffMonopolyTicker() : AdBuffTickerBase(MsgType::PROFIT_CHANGE) {}

float AdBuffMonopolyTicker::timeLeft() const {
    return AdGlobalBuffer::inst()->durProfit();
}

float AdBuffMonopolyTicker::timeRatio() const {
    return AdGlobalBuffer::inst()->ratioProfit();
}

AdBuffDJTicker::AdBuffDJTicker() : AdBuffTickerBase(MsgType::TOURIST_EXICTING_CHANGE) {}

float AdBuffDJTicker::timeLeft() const {
    return AdGlobalBuffer::inst()->durExciting();
}

float AdBuffDJTicker::timeRatio() const {
    return AdGlobalBuffer::inst()->ratioExciting();
}

void UIAdVehicleTickerCom::OnConstruct() {
    UpdateTime();
    ui::Timers::inst()->Add(1, ui::Timers::kForever, {this, &UIAdVehicleTickerCom::UpdateTime});
}

void UIAdVehicleTickerCom::UpdateTime() {
    const AdParkPlayerVehicle* rental = AdParkPlayerVehicle::inst();
    // Without a rental the time counts as zero, which hides the widget.
    const int secondsLeft = rental ? rental->adVehicleLeftTime() : 0;
    SetVisible(secondsLeft > 0);
    ctrlState->SetPage(secondsLeft > 0 ? 1 : 0);
    if (secondsLeft > 0) txtTime->SetText(GameTool::FormatSecond(secondsLeft));
}

}  // namespace quindle
