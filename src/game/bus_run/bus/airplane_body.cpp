/*
 * Turns obstacles and engine shake into consequences for the Bus on the same object. ShakerSeed
 * makes a noise offset each frame, and AirplaneBody adds it to its resting position. The intensity
 * set from outside scales that noise and, when high enough, jolts the bus at intervals. Obstacles
 * either jolt it through TakeDamage or wreck it through HandleExplosion, after which the body
 * neither shakes nor reacts to triggers.
 */
#include "game/bus_run/bus/airplane_body.h"

#include "engine/animation/noise.h"
#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/sound/sound_cache.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/bus_run/flight/airplane_controller.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/traffic/enemy.h"
#include "game/services/analytics/analystics_util.h"

namespace quindle {
namespace {

constexpr float kShakeDamageInterval = 0.5f;
constexpr float kRebirthDelay = 3.5f;

}  // namespace

REGISTER_COMPONENT(ShakerSeed);
REGISTER_COMPONENT(AirplaneBody);

void ShakerSeed::Describe(Fields& fields) {
    FIELDS(_frequency, _magnitude);
}

void ShakerSeed::OnFrame() {
    // Cleared before the early return, so a shaker that is switched off goes back to rest.
    _deltaShake = Vec3(0);
    if (_magnitude <= 0 || _frequency <= 0) return;
    // Adding up scaled time lets the frequency change without a jump in the offset.
    const float t = _timeCounter += Time::Delta() * _frequency;
    // Each axis reads the noise along its own line, so the three don't move in step. A value of
    // 0.75 becomes 0.5 before the magnitude is applied.
    _deltaShake = (Vec3(PerlinNoise(t, 0), PerlinNoise(0, t), PerlinNoise(t, t)) * 2.0f - 1.0f) * _magnitude;
}

void ShakerSeed::SetShakeParameters(float freq, float mag) {
    _frequency = freq;
    _magnitude = mag;
}

void AirplaneBody::Describe(Fields& fields) {
    FIELDS(_maxHealth, _damageValue, _currentHealth, _bodyTransform, _engineShakeDuration, _maxEngineShakeStrength);
    FIELDS(_shakerSeed, _shakeIntensity, _isInvincible);
}

void AirplaneBody::Validate() const {
    Require(_shakerSeed && object()->Get<Bus>(), "a body needs a shaker, and the Bus on its own object");
}

void AirplaneBody::OnStart() {
    // The shake is added to this fixed place each frame; added to the current one it would drift.
    _originalPos = object()->LocalPosition();
    _currentHealth = _maxHealth;
}

void AirplaneBody::OnFrame() {
    if (_isWrecked) return;
    object()->SetLocalPosition(_originalPos + _shakerSeed->deltaShake());
    if (_shakeIntensity > kHarmfulShake && _time2TakeShakeDamage < Time::Now()) {
        _time2TakeShakeDamage = Time::Now() + kShakeDamageInterval;
        // No health is lost, but TakeDamage still jolts the bus, which shakes a passenger out.
        TakeDamage(0);
    }
}

void AirplaneBody::OnAfterMovement() {
    if (BusGameManager* flow = BusGameManager::inst()) flow->UpdateGameProgress(Position());
}

void AirplaneBody::OnTriggerEnter(Collider& other) {
    // Two obstacles met in one frame wreck the bus once.
    if (_isWrecked) return;
    if (other.object()->HasTag(ZenkTags::EnemyCar)) {
        UpdateEnemyInfo(other);
        // Invincibility prevents only the wreck: the crash is recorded and the enemy told of the
        // hit either way.
        if (!_isInvincible) HandleExplosion();
    } else if (other.object()->HasTag(ZenkTags::Enemy)) {
        UpdateEnemyInfo(other);
        TakeDamage(_damageValue);
    }
}

void AirplaneBody::SetEngineShakeIntensity(float intensity) {
    _shakeIntensity = intensity;
    // With the defaults, an intensity of 0.5 gives a frequency of 0.15 and a magnitude of 1. At 0
    // the shaker rests.
    _shakerSeed->SetShakeParameters(_engineShakeDuration * intensity, _maxEngineShakeStrength * intensity);
}

void AirplaneBody::UpdateEnemyInfo(Collider& other) {
    // Comes before any explosion, because the blast on the bus parts is centred on the last crash
    // position.
    ExpressGlobal::RecordCrash(other.NearestInBounds(Position()), Position(), other.Position());
    if (auto* enemy = other.object()->Get<IEnemy>()) enemy->OnHit(Vec3(0));
}

void AirplaneBody::TakeDamage(float amount) {
    _currentHealth -= amount;
    object()->Get<Bus>()->OnHitEnemy();
}

void AirplaneBody::HandleExplosion() {
    // Set before the calls below, so that OnFrame and further triggers already see a wreck.
    _isWrecked = true;
    AnalysticsUtil::CollectBusCrash(BusGameManager::gameLv(), BusGameManager::lvStage());
    Log::Info("HandleExplosion");
    object()->Get<Bus>()->OnCrashed();
    if (auto* controller = object()->GetInParents<AirplaneController>()) controller->SetEnabled(false);
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->PlaySad(nullptr, Position());
    SoundCache::PlayOneShot(SoundCache::carExplode, 1);
    if (BusGameManager* flow = BusGameManager::inst()) flow->RebirthPlayer(kRebirthDelay);
}

}  // namespace quindle
