/*
 * Creates an icon on the stage, lets it hover and then moves it to its target. The three public
 * fly methods differ in item, flight time and what happens on landing, and share the Fly template.
 * FlyInTarget and StageCenter supply end points for such flights.
 */
#include "game/screens/counters/fly_items.h"

#include "engine/render/camera.h"
#include "game/state/bus_park_model.h"
#include "toolkit/node_tweens.h"
#include "toolkit/stage.h"

namespace quindle {
namespace {

constexpr float kHoverSeconds = 0.5f;
constexpr float kFlightSeconds = 0.33f;
constexpr float kStarFlightSeconds = 0.66f;

// `start` is a point of the stage. The item's transition decides how long it lives, so it must outlast the flight.
template <class Item>
void Fly(std::string_view itemName, Vec2 start, Vec2 to, float seconds, Action onLanded) {
    Item* item = ui::CreateAs<Item>("Game", itemName);
    // Callers cannot count on onLanded: it does not run when the item could not be created.
    if (!item) return;
    ui::Stage::inst()->AddChild(item);
    item->SetPosition(start);
    // The transition's end disposes of the item, while the tween below moves it and reports the
    // landing.
    item->tlFly2->Play({item, [item] { item->Dispose(); }});
    // The hover comes on top of the flight time: money and gems land after 0.5 + 0.33 = 0.83
    // seconds, stars after 1.16.
    ui::TweenMove(item, ui::Stage::inst()->GlobalToLocal(to), seconds)
        .SetEase(Ease::InQuad)
        .SetDelay(kHoverSeconds)
        .UseUnscaledTime()
        .OnComplete(std::move(onLanded));
}

}  // namespace

REGISTER_WIDGET(UIMoneyItem);
REGISTER_WIDGET(UIGemItem);
REGISTER_WIDGET(UIStarItemCom);

void UIMoneyItem::FlyMoney2(Vec2 from, Vec2 to) {
    // The money is credited by the landing itself, one unit for each icon.
    Fly<UIMoneyItem>("MoneyItem", from, to, kFlightSeconds, [] { BusParkModel::inst()->HFT(1); });
}

void UIGemItem::FlyMoney2(Vec2 from, Vec2 to) {
    // Landing credits nothing here; the flight is only for show.
    Fly<UIGemItem>("GemItem", ui::Stage::inst()->GlobalToLocal(from), to, kFlightSeconds, nullptr);
}

void UIStarItemCom::FlyStar2(Vec2 from, Vec2 to, Action onLanded) {
    Fly<UIStarItemCom>("StarItemCom", ui::Stage::inst()->GlobalToLocal(from), to, kStarFlightSeconds,
                       std::move(onLanded));
}

Vec2 FlyInTarget(const ui::Node* point) {
    if (point) return point->globalPosition();
    const Camera* camera = Camera::main();
    return camera ? Vec2(camera->ScreenToWorld({0, ui::Stage::inst()->screenSize().y, 0})) : Vec2(0);
}

Vec2 StageCenter() {
    return ui::Stage::inst()->screenSize() * 0.5f;
}

}  // namespace quindle
