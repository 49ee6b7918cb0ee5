// The burst of money that celebrates a won level or a fire put out. Bursts are pooled for the whole run.
#pragma once

#include "bindings/Gears/UIZenkSettleEffect.h"
#include "engine/scene/template.h"

namespace quindle {

class UIZenkSettleEffect : public UI::Gears::UIZenkSettleEffect {
public:
    static constexpr float DUR_SHING = 3;
    static constexpr int kOnTop = -1;

    // An idle burst or a new one; null while "Gears" is not loaded.
    static UIZenkSettleEffect* FetchInst();
    static void Recycle(UIZenkSettleEffect* effect);
    // One burst over each of these places: in the holder, which it dies with, or else on the stage.
    static void PlayOver(std::initializer_list<const ui::Node*> places, ui::Panel* holder = nullptr);
    // The bursts that play in the holder go on on the stage, at the same places on the screen, and outlive it.
    static void HandOverToStage(ui::Panel& holder);

    // Without a holder it plays on the stage, and the position is global.
    void Play(Vec2 position, ui::Panel* holder, float dur = DUR_SHING, int idx = kOnTop);
    // Under the finger.
    void Play();

private:
    static inline AssetRef<Template> objCustomMoney;
    // A burst whose holder is disposed in mid-play dies with it.
    static inline std::vector<Ref<UIZenkSettleEffect>> poolReuse;
};

}  // namespace quindle
