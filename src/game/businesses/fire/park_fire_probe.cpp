/*
 * Simulates a flame's strength as a power that grows with time and falls with each drop; the ratio
 * to its maximum sets the size and tells the scene when it is out.
 */
#include "game/businesses/fire/park_fire_probe.h"

#include "engine/core/random.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"

namespace quindle {
namespace {

constexpr float kFirstPower = 0.01f, kGrowthPerSecond = 0.5f;
constexpr float kLeastMaxPower = 2, kMostMaxPower = 4;
constexpr float kWetSeconds = 1.5f;
constexpr float kSmokeHeight = 4;

}  // namespace

REGISTER_COMPONENT(ParkFireProbe);

void ParkFireProbe::InitFlame() {
    _maxPower = Random::Range(kLeastMaxPower, kMostMaxPower);
    _power = kFirstPower;
    // Must not be 0, which would mean the flame is out and make Oblivion return early.
    _ratio = 1;
}

void ParkFireProbe::OnWaterGunHitOnce(float damage) {
    // Each drop restarts the wait. At 0.01 a drop, a power of 2 takes 200 drops if growth never
    // resumes.
    _time2Grow = Time::Now() + kWetSeconds;
    _power -= damage;
}

void ParkFireProbe::OnFrame() {
    if (_power <= 0) return Oblivion();
    if (Time::Now() >= _time2Grow && _power < _maxPower) _power += kGrowthPerSecond * Time::Delta();
    _ratio = _power / _maxPower;
    // A maximum of 3 at ratio 0.5 gives scale 2.
    _tfLook->SetLocalScale(Vec3(std::lerp(1.f, _maxPower, std::min(_ratio, 1.f))));
}

void ParkFireProbe::Oblivion() {
    if (std::exchange(_ratio, 0) == 0) return;
    object()->SetActive(false);
    if (SceneObject* smoke = ObjectPooler::inst()->SpawnFromPool(ObjectPoolerTags::FIRE_OUT_SMOKE))
        smoke->SetPosition(Position() + kUp * kSmokeHeight);
    VibrateUtil::Play();
    SoundCache::PlayOneShot(SoundCache::fireExtinguish);
}

}  // namespace quindle
