/*
 * Keeps the enabled environments in the order they came and answers with the weather of the
 * newest, or with a default when there are none.
 */
#include "engine/render/environment.h"

namespace quindle {
namespace {

std::vector<Ref<Environment>> runningEnvironments;

}  // namespace

REGISTER_COMPONENT(Environment);

// The reference points into the environment itself, so it must not be kept beyond that component's
// life.
const Weather& Environment::Current() {
    static const Weather kClearMorning;
    return runningEnvironments.empty() ? kClearMorning : runningEnvironments.back()->weather;
}

void Environment::Describe(Fields& fields) {
    fields("sky", weather.sky)("haze", weather.haze)("hazeStart", weather.hazeStart)("hazeEnd", weather.hazeEnd);
    fields("sunDirection", weather.sunDirection)("sunlight", weather.sunlight)("shade", weather.shade);
    fields("waterLight", weather.waterLight)("shadow", weather.shadow);
}

void Environment::Validate() const {
    Require(weather.hazeEnd > weather.hazeStart, "the haze must end beyond its start");
    Require(weather.sunDirection.y < 0, "the sun must shine downwards");
}

void Environment::OnEnable() {
    runningEnvironments.emplace_back(this);
}

// Removes entries that have become null as well. The rest keep their order, so after A, B and C,
// disabling C brings back B's weather.
void Environment::OnDisable() {
    std::erase_if(runningEnvironments, [this](Environment* other) { return !other || other == this; });
}

}  // namespace quindle
