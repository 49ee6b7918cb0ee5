// One flame. It grows to a size of its own, and water shrinks it and holds it back for a moment.
#pragma once

#include "foundation/pools/object_pooler.h"

namespace quindle {

class ParkFireProbe : public Component, public IReuseableObject {
public:
    void InitFlame();
    void OnWaterGunHitOnce(float damage);
    // Puts it out, unless it is out already.
    void Oblivion();
    // Of its full power; above 0 for as long as it burns.
    float ratio() const { return _ratio; }

    void Activate() override { InitFlame(); }
    void Deactivate() override {}

    void Describe(Fields& fields) override { FIELDS(_tfLook); }
    void Validate() const override { Require(_tfLook, "it needs a look"); }
    void OnStart() override { InitFlame(); }
    void OnFrame() override;

private:
    Ref<SceneObject> _tfLook;

    float _time2Grow = 0;
    float _power = 0;
    float _maxPower = 1;
    float _ratio = 0;
};

}  // namespace quindle
