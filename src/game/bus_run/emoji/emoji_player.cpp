/*
 * Takes icons from a pooler by key, puts them at a point and, for some kinds, starts tweens that
 * grow or lift them. The play methods all get their icon through Spawn, which first ends the
 * tweens left over from its last use. Icons given to a bus are also listed, so that they can be
 * taken off it before it is destroyed.
 */
#include "game/bus_run/emoji/emoji_player.h"

#include "engine/tween/tween.h"
#include "foundation/base/list_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "game/businesses/guide/guide_cam_probe.h"

namespace quindle {
namespace {

constexpr int kAxisY = 1;
constexpr float kQuick = 0.33f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kGrowSeconds = 1;

// Icons that come in several drawings, numbered from 1.
struct Family {
    const char* key;
    int count;

    // The pattern is a member and not a compile-time constant, so fmt has to be told to read it at
    // run time. With kGood, number 3 gives "good3".
    std::string Member(int number) const { return fmt::format(fmt::runtime(key), number); }
    // Counts on the integer Range leaving out its upper end: five drawings are asked for as 1 to
    // 6, and 6 itself must not come up.
    std::string Pick() const { return Member(Random::Range(1, count + 1)); }
};
constexpr Family kGood{"good{0}", 5};
constexpr Family kFood{"food{0}", 3};
constexpr Family kJoy{ObjectPoolerTags::JOY_EMOJI, 9};
constexpr Family kSad{ObjectPoolerTags::SAD_EMOJI, 4};
// The keys that the play methods spell out, with both results of the "unlike" counter. A new one
// has to be added here for Validate to check it.
constexpr const char* kLoneIcons[] = {"sad1", "heal", "unlock", "staff", "openBox", "unlike0", "unlike1"};

void Leap(SceneObject* icon) {
    Tweens::LocalMoveAxis(icon, kAxisY, icon->Position().y + Random::Range(3.0f, 6.0f), kQuick);
}

}  // namespace

REGISTER_COMPONENT(EmojiPlayer);

void EmojiPlayer::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_poolEmoji);
}

void EmojiPlayer::Validate() const {
    Require(_poolEmoji, "it needs a pooler of its own");
    for (const char* key : kLoneIcons) _poolEmoji->RequirePool(key);
    for (const Family& family : {kGood, kFood, kJoy, kSad}) {
        for (int number = 1; number <= family.count; ++number) _poolEmoji->RequirePool(family.Member(number));
    }
}

// Never returns null: an unknown key throws, which is why callers use the result unchecked.
SceneObject* EmojiPlayer::Spawn(std::string_view key, Vec3 pos) {
    SceneObject* icon = _poolEmoji->SpawnFromPool(key);
    if (!icon) throw ContentError("there is no emoji \"{}\"", key);
    // An icon that is taken over would go on drifting to where it was last sent.
    Tweens::KillAll(icon);
    icon->SetPosition(pos);
    return icon;
}

void EmojiPlayer::GrowAndRise(std::string_view key, SceneObject* holder, Vec3 pos, float scale) {
    SceneObject* icon = Spawn(key, pos);
    // The holder is set before the local height is read below, so the rise of 1 is measured in the
    // holder's space. The rise ends after half a second, while the icon goes on growing for a full
    // one.
    icon->SetParent(holder);
    icon->SetLocalScale(0);
    Tweens::LocalMoveAxis(icon, kAxisY, icon->LocalPosition().y + 1, kRiseSeconds);
    Tweens::Scale(icon, scale, kGrowSeconds);
}

void EmojiPlayer::PlaySad(SceneObject* holder, Vec3 pos) {
    GrowAndRise("sad1", holder, pos, 4);
}

void EmojiPlayer::PlayGood(SceneObject* holder, Vec3 pos) {
    GrowAndRise(kGood.Pick(), holder, pos, 0.8f);
}

void EmojiPlayer::PlayHeal(Vec3 pos) {
    // A random height of up to 3 spreads out several icons played at the same point.
    Spawn("heal", pos + kUp * Random::Range(0.0f, 3.0f));
}

void EmojiPlayer::PlayUnlock(Vec3 pos) {
    Spawn("unlock", pos + kUp * 3.0f)->SetLocalScale(7.5f);
}

void EmojiPlayer::PlayStaffUnlock(Vec3 pos) {
    Spawn("staff", pos + kUp)->SetLocalScale(2);
}

void EmojiPlayer::PlayOpenBox(Vec3 pos) {
    Spawn("openBox", pos)->SetLocalScale(2);
}

void EmojiPlayer::PlayFood(Vec3 pos) {
    Spawn(kFood.Pick(), pos);
}

void EmojiPlayer::PlayEmojiInBus(Vec3 pos, SceneObject* holder) {
    SceneObject* icon = Spawn(fmt::format("unlike{0}", _idxUnlikeLoop), pos + kUp * 2.0f);
    // Goes 0, 1, 0 and so on, so the two drawings take turns.
    _idxUnlikeLoop = (_idxUnlikeLoop + 1) % 2;
    icon->SetParent(holder);
    // The pooler may hand out an icon that is already listed, so it is added only if it is new.
    AddSole(_lstEmojiInBus, icon);
    Tweens::MoveAxis(icon, kAxisY, icon->Position().y + Random::Range(1.0f, 4.0f), kRiseSeconds);
    Tweens::Scale(icon, 1.5f, kQuick);
}

void EmojiPlayer::PlayJoyRdmInScreen(Vec3 pos) {
    // Tested before spawning, so that an icon nobody would see does not take over one still on
    // show.
    if (!GuideCamProbe::IsTargetInScreen(pos)) return;
    SceneObject* icon = Spawn(kJoy.Pick(), pos);
    icon->SetLocalScale(1 + Random::Value());
    Leap(icon);
}

void EmojiPlayer::PlaySadRdmInScreen(Vec3 pos) {
    if (GuideCamProbe::IsTargetInScreen(pos)) Leap(Spawn(kSad.Pick(), pos));
}

void EmojiPlayer::Reset() {
    _lstEmojiInBus.clear();
    if (_poolEmoji) _poolEmoji->Rebirth();
}

void EmojiPlayer::OnBusDestory() {
    for (SceneObject* icon : _lstEmojiInBus) {
        // The icons are the pooler's and must not go down with the bus. An entry may have become
        // null by now. The list itself is kept until Reset.
        if (icon) icon->SetParent(nullptr);
    }
}

}  // namespace quindle
