/*
 * Two gates stand before SoundTool. PlayOneShotIntv checks the clip's own interval and then goes
 * through PlayOneShot, which lets a clip pass once until OnExitFrame empties the shared list.
 */
#include "foundation/sound/sound_cache.h"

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
    // With an interval of 0.5 and a last time of 10.0, a request at 10.4 is dropped and one at
    // 10.5 passes.
    if (last != _dicLastPlayTime.end() && Time::Now() < last->second + intv) return;
    _dicLastPlayTime[clip] = Time::Now();
    PlayOneShot(clip, volum);
}

void SoundCache::Play(const Clip& clip) {
    SoundTool::inst()->PlaySoundEffect(clip, false);
}

void SoundCache::OnExitFrame() {
    // The window is common to all clips and does not start with a clip's own play: one played in
    // its last frame may play again in the next frame.
    if (++_cntPassFrame < kWindowFrames) return;
    _cntPassFrame = 0;
    _lstSameFrameOnly.clear();
}

}  // namespace quindle
