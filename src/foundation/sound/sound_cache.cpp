#include "foundation/sound/sound_cache.h"

#include "engine/core/static_state.h"
#include "foundation/base/list_extensions.h"
#include "foundation/sound/sound_tool.h"

namespace quindle {
namespace {

constexpr int kWindowFrames = 3;

}  // namespace

void SoundCache::PlayOneShot(const Clip& clip, float volum) {
    if (clip && AddSole(_lstSameFrameOnly, clip)) SoundTool::inst()->PlayOneShot(clip, volum);
}

void SoundCache::PlayOneShotIntv(const Clip& clip, float volum, float intv) {
    if (!clip) return;
    const auto last = _dicLastPlayTime.find(clip);
    if (last != _dicLastPlayTime.end() && Time::Now() < last->second + intv) return;
    _dicLastPlayTime[clip] = Time::Now();
    PlayOneShot(clip, volum);
}

void SoundCache::Play(const Clip& clip) {
    SoundTool::inst()->PlaySoundEffect(clip, false);
}

void SoundCache::OnExitFrame() {
    if (++_cntPassFrame < kWindowFrames) return;
    _cntPassFrame = 0;
    _lstSameFrameOnly.clear();
}

// The clips are looked up again, and the clocks that the last plays were timed by start again.
RESET_STATIC_MEMBERS(SoundCache, Values, [] {
    for (Clip* clip : {&click, &cutTicket, &moneyFly, &moneyIn, &moneyOut, &unlocked, &carExplode, &carHit, &win,
                       &busEngineStart, &iapOpen, &balloonPumpPush, &hatOpenBox, &hatSlider, &toiletFlush, &helicopter,
                       &fireExtinguish, &colaInOut, &balloonMakeOne})
        *clip = {};
    _hasInit = false;
    _cntPassFrame = 0;
    _lstSameFrameOnly.clear();
    _dicLastPlayTime.clear();
});

}  // namespace quindle
