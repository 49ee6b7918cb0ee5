/*
 * Play builds one emoji, puts it on the stage over a world point and starts a chain in which each
 * animation's end calls the next step, down to Dispose.
 */
#include "game/screens/quests/emoji_particle_com.h"

#include "engine/core/random.h"
#include "toolkit/stage.h"
#include "windows/unit_cvt_util.h"

namespace quindle {
namespace {

constexpr float kMostTilt = 30;
constexpr float kLongestWait = 1;

}  // namespace

REGISTER_WIDGET(UIEmojiParticleCom);

void UIEmojiParticleCom::Play(Vec3 worldPos, bool isUnlike) {
    auto* emoji = ui::CreateAs<UIEmojiParticleCom>("Game", "EmojiParticleCom");
    if (!emoji) return;
    emoji->_isUnlike = isUnlike;
    emoji->Show(UnitCvtUtil::WorldPos2UIGlobal(worldPos));
}

void UIEmojiParticleCom::Show(Vec2 globalPos) {
    // Page 0 is the like; a dislike draws its page at random from 1 upwards.
    ctrlState->SetPage(_isUnlike ? Random::Range(1, ctrlState->pageCount()) : 0);
    icon->SetRotation(Random::Range(-kMostTilt, kMostTilt));
    ui::Stage::inst()->AddChild(this);
    SetPosition(ui::Stage::inst()->GlobalToLocal(globalPos));
    tlFadeIn->Play({this, &UIEmojiParticleCom::FlyOff});
}

void UIEmojiParticleCom::FlyOff() {
    tlFly2End->SetValue("posEnd", Vec2(0));
    // The random wait, up to one second, spreads out emojis that start together.
    tlFly2End->Play(1, Random::Range(0.0f, kLongestWait), {this, &UIEmojiParticleCom::Dispose});
}

}  // namespace quindle
