// The sky, the haze and the sunlight. The last Environment enabled holds, so a level can bring its own weather; with
// none, it is a clear morning.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace quindle {

struct Weather {
    Color sky = Color::Hex(0x3FA9F5);
    // The sky at the horizon, which far things fade into.
    Color haze = Color::Hex(0xCDEFFF);
    float hazeStart = 90;
    // Nothing farther away is drawn.
    float hazeEnd = 330;
    // The way the light travels.
    Vec3 sunDirection{0.55f, -0.78f, 0.3f};
    // These multiply the lit and the shaded sides.
    Color sunlight{1.03f, 1.0f, 0.95f};
    Color shade{0.78f, 0.775f, 0.93f};
    // Multiplies water, which has no sides.
    Color waterLight{1, 1, 1};
    // Taken away from the ground under a shadow.
    Color shadow{0.2f, 0.17f, 0.08f};
};

class Environment : public Component {
public:
    static const Weather& Current();

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    Weather weather;
};

}  // namespace quindle
