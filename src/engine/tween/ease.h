// The standard easing functions, shared by tweens, animation clips and the UI's transitions.
#pragma once

#include <optional>
#include <string_view>

namespace quindle {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps progress 0..1 to eased progress: exactly 0 at 0 and 1 at 1. Back and elastic eases overshoot in between.
float Eased(Ease ease, float progress);

// The ease of that name, spelt as in the enumeration ("OutBack").
std::optional<Ease> ParseEase(std::string_view name);

// Lets a data field give an ease by name.
struct EaseNames {
    // Throws ContentError on an unknown name.
    int ValueOf(std::string_view name) const;
};
inline EaseNames NamesOf(Ease) {
    return {};
}

}  // namespace quindle
