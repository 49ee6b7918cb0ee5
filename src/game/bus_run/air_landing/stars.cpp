/*
 * Takes a star from idle spinning to being counted. Touching a sucker, or a batch call, starts a
 * short pop, and the end of the pop puts the star on the list of those in flight. StarManager
 * drives the static ticks each frame, so stars neither spin nor fly without it. A star that ends
 * its flight reports to the manager and then destroys itself.
 */
#include "game/bus_run/air_landing/stars.h"

#include "engine/physics/collider.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/sound/vibrate_util.h"
#include "game/bus_run/passengers/check_in_sound_probe.h"

namespace quindle {
namespace {

constexpr float kPopHeight = 10;
constexpr float kPopSeconds = 0.33f;
constexpr float kSwallowedScale = 0.1f;

}  // namespace

REGISTER_COMPONENT(StarItem);
REGISTER_COMPONENT(StarManager);

std::vector<Ref<StarItem>> StarItem::_lstStarItems;
std::vector<Ref<StarItem>> StarItem::_lstStarSucking;

void StarItem::BatchBeSucked(std::span<StarItem* const> stars, SceneObject* tfFly2) {
    for (StarItem* star : stars) star->BeSucked(tfFly2);
}

void StarItem::Tick4Sucker() {
    // A star that arrives leaves the list.
    const auto flying = _lstStarSucking;
    for (auto star = flying.rbegin(); star != flying.rend(); ++star) {
        if (*star) (*star)->Fly();
    }
}

void StarItem::Tick4Rotate() {
    // All stars share this angle, which makes a full turn in 2 seconds. Wrapping keeps it small,
    // so it loses no precision over a long run.
    _rotStarItem.y = Wrap(_rotStarItem.y + Time::Delta() * ROT_SPEED, 360);
    for (StarItem* star : _lstStarItems) {
        // The x position shifts the phase: a star at x = 10 is 10 degrees ahead of one at x = 0.
        if (star->object()->IsActiveSelf()) star->object()->SetEuler(_rotStarItem + kUp * star->Position().x);
    }
}

void StarItem::OnStart() {
    AddSole(_lstStarItems, this);
}

// The lists are static and outlive the stars, so a star has to take itself out of both.
void StarItem::OnDestroy() {
    RemoveSole(_lstStarItems, this);
    RemoveSole(_lstStarSucking, this);
}

void StarItem::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Sucker)) BeSucked(other.object());
}

void StarItem::BeSucked(SceneObject* tfSucker) {
    // A star can touch a second sucker or be in a batch after a touch; without this it would start
    // over.
    if (std::exchange(_isCollected, true)) return;
    _tfSucker = tfSucker;
    _tlMove = Tweens::Move(object(), Position() + kUp * kPopHeight, kPopSeconds);
    _tlMove.OnComplete({this, &StarItem::BeginFlight});
    _tlRot = Tweens::Rotate(object(), Random::Rotation(), kPopSeconds);
    VibrateUtil::Play();
    if (CheckInSoundProbe* sound = CheckInSoundProbe::inst()) sound->Play();
}

void StarItem::BeginFlight() {
    // Both tweens must let go before Fly starts to set the position.
    _tlMove.Kill();
    _tlRot.Kill();
    _timePassed = 0;
    AddSole(_lstStarSucking, this);
}

void StarItem::Fly() {
    _timePassed += Time::Delta();
    if (_tfSucker && _timePassed < TIME_TO_SUCKER) {
        // The pull acts on what is left of the way, not on the whole, so the star speeds up and
        // follows a moving collector. After 0.25 seconds it is 0.5, and that frame closes half the
        // remaining gap.
        const float pull = _timePassed / TIME_TO_SUCKER;
        object()->SetPosition(Lerp(Position(), _tfSucker->Position(), pull));
        object()->SetLocalScale(Lerp(object()->LocalScale(), Vec3(kSwallowedScale), pull));
        return;
    }
    // Also reached at once when the collector is gone, so the star still counts.
    if (StarManager* manager = StarManager::inst()) manager->RecordStarCollection();
    object()->Destroy();
}

void StarManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_collectedStarsCount, _totalStarsCount);
}

void StarManager::OnFrame() {
    StarItem::Tick4Sucker();
    StarItem::Tick4Rotate();
}

void StarManager::InitializeLevel(int totalCount) {
    _collectedStarsCount = 0;
    _totalStarsCount = totalCount;
}

void StarManager::RecordStarCollection() {
    OnStarCollected(++_collectedStarsCount);
    if (_collectedStarsCount >= _totalStarsCount) OnAllStarsCollected();
}

float StarManager::GetCollectionProgress() const {
    // The cast avoids whole-number division: 3 of 4 gives 0.75, and a level without stars gives 0.
    return _totalStarsCount <= 0 ? 0 : static_cast<float>(_collectedStarsCount) / _totalStarsCount;
}

}  // namespace quindle
