// The body of the flying bus: it meets obstacles, is jolted or wrecked by them, and shakes with the engine.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

// A smooth random offset.
class ShakerSeed : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Vec3 deltaShake() const { return _deltaShake; }
    void SetShakeParameters(float freq, float mag);

private:
    float _frequency = 10;
    float _magnitude = 0.1f;
    Vec3 _deltaShake{0};
    float _timeCounter = 0;
};

class AirplaneBody : public Component {
public:
    // Shaking harder than this throws passengers out.
    static constexpr float kHarmfulShake = 0.9f;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterMovement() override;
    void OnTriggerEnter(Collider& other) override;

    void SetEngineShakeIntensity(float intensity);
    void SetInvincible(bool invincible) { _isInvincible = invincible; }
    // Costs a passenger; the health that it takes ends nothing.
    void TakeDamage(float amount);
    void HandleExplosion();
    void UpdateEnemyInfo(Collider& other);

private:
    float _maxHealth = 100;
    float _damageValue = 20;
    float _currentHealth = 0;
    Ref<SceneObject> _bodyTransform;
    float _engineShakeDuration = 0.3f;  // the shaker's frequency at full intensity
    float _maxEngineShakeStrength = 2;
    Ref<ShakerSeed> _shakerSeed;
    Vec3 _originalPos{0};
    float _time2TakeShakeDamage = 0;
    float _shakeIntensity = 0;
    bool _isInvincible = false;
    bool _isWrecked = false;
};

}  // namespace quindle
