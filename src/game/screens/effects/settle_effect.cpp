/*
 * Lends out burst widgets from a shared pool and takes them back when their play ends. Play puts
 * the widget under a parent and hands the template to wrpPfbEft, whose end callback is Recycle;
 * that unparents and hides the widget and stores it for the next FetchInst. While it plays, a
 * burst is not in the pool and hangs on its parent alone.
 */
#include "game/screens/effects/settle_effect.h"

#include "game/screens/effects/template_effect_wrapper.h"
#include "toolkit/stage.h"

namespace quindle {
namespace {

constexpr const char* kBurstTemplate = "templates/effects/ZenkSettleEft";

}  // namespace

REGISTER_WIDGET(UIZenkSettleEffect);

UIZenkSettleEffect* UIZenkSettleEffect::FetchInst() {
    // Disposed widgets leave null entries, which must go before back() is used below.
    std::erase_if(poolReuse, [](const auto& idle) { return !idle; });
    if (poolReuse.empty()) return ui::CreateAs<UIZenkSettleEffect>("Gears", "ZenkSettleEffect");
    UIZenkSettleEffect* effect = poolReuse.back();
    poolReuse.pop_back();
    effect->SetVisible(true);
    return effect;
}

void UIZenkSettleEffect::Recycle(UIZenkSettleEffect* effect) {
    effect->RemoveFromParent();
    effect->SetVisible(false);
    poolReuse.emplace_back(effect);
}

void UIZenkSettleEffect::PlayOver(std::initializer_list<const ui::Node*> places, ui::Panel* holder) {
    for (const ui::Node* place : places) {
        UIZenkSettleEffect* burst = FetchInst();
        if (!burst) continue;
        if (holder) {
            burst->Play(holder->GlobalToLocal(place->globalCenter()), holder);
        } else {
            burst->Play(place->globalCenter(), nullptr);
        }
    }
}

void UIZenkSettleEffect::HandOverToStage(ui::Panel& holder) {
    ui::Stage* stage = ui::Stage::inst();
    // Walks a copy, since moving a child to the stage changes the holder's own list.
    for (ui::Node* child : std::vector(holder.children())) {
        if (!child->As<UIZenkSettleEffect>()) continue;
        // Read before the move, because a position counts from the current parent.
        const Vec2 place = holder.LocalToGlobal(child->position());
        stage->AddChild(child);
        child->SetPosition(stage->GlobalToLocal(place));
    }
}

void UIZenkSettleEffect::Play(Vec2 position, ui::Panel* holder, float dur, int idx) {
    // Shared by all bursts and loaded by the first play; a failed load is tried again at the next.
    if (!objCustomMoney) objCustomMoney = Assets::Load<Template>(kBurstTemplate);
    if (!holder) {
        holder = ui::Stage::inst();
        position = holder->GlobalToLocal(position);
    }
    holder->AddChildAt(this, idx == kOnTop ? holder->childCount() : idx);
    SetPosition(position);
    // The wrapper sets its end timer only for a positive time, so with a dur of 0 the burst would
    // never come back to the pool.
    wrpPfbEft->Play(objCustomMoney, {this, [this] { Recycle(this); }}, dur, Vec2(1), true);
}

void UIZenkSettleEffect::Play() {
    Play(ui::Stage::inst()->touchPosition(), nullptr);
}

}  // namespace quindle
