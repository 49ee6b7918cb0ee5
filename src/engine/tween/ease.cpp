/*
 * Turns progress into eased progress, and a name into an ease. Both rest on one numbering: after
 * Linear at 0 come three values for each family, in the order of kFamilies and then of
 * kDirections. Eased divides a value back into family and direction and ParseEase counts up
 * through the two tables, so tables and enumeration must change together.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/core/content_error.h"

namespace quindle {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float BounceIn(float t) {
    constexpr float kStiffness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const float fall = 1 - t;
    const auto hop = [&](float centre, float height) {
        const float offset = fall - centre / kSpan;
        return 1 - (kStiffness * offset * offset + height);
    };
    if (fall < 1 / kSpan) return hop(0, 0);
    if (fall < 2 / kSpan) return hop(1.5f, 0.75f);
    if (fall < 2.5f / kSpan) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

float ElasticIn(float t) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kHalfTurn / kElasticPeriod);
}

// A family is given by its ease-in shape; the other two are that shape mirrored. In the order of `Ease`.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kHalfTurn / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", ElasticIn},
    {"Back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"Bounce", BounceIn},
};

constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};
constexpr int kDirectionCount = std::size(kDirections);

}  // namespace

float Eased(Ease ease, float progress) {
    // The ends are answered here because not every shape meets them: Expo gives about 0.001 at 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // OutBack is 26, so the index is 25: 25 / 3 picks family 8, Back, and 25 % 3 picks 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / kDirectionCount].in;
    switch (index % kDirectionCount) {
        case 0:
            return in(progress);
        case 1:
            return 1 - in(1 - progress);
        default:
            return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : kFamilies) {
        for (std::string_view direction : kDirections) {
            // Trying In before InOut does no harm: InOutSine leaves OutSine, which is no family's
            // name.
            if (name.starts_with(direction) && name.substr(direction.size()) == family.name) return Ease(index);
            ++index;
        }
    }
    return std::nullopt;
}

int EaseNames::ValueOf(std::string_view name) const {
    const std::optional<Ease> ease = ParseEase(name);
    if (!ease) throw ContentError("there is no ease \"{}\"", name);
    return static_cast<int>(*ease);
}

}  // namespace quindle
