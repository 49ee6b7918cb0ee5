#include "foundation/sound/sound_cache.h"

#include "engine/core/static_state.h"
#include "foundation/base/list_extensions.h"
#include "foundation/sound/sound_tool.h"

namespace quindle {
namespace {

constexpr int kWindowFrames = 3;

}  // namespace

// No clip has arrived, and nothing has played.
struct SoundCacheReset {
    static void Run() {
        SoundCache::click = nullptr;
        SoundCache::cutTicket = nullptr;
        SoundCache::moneyFly = nullptr;
        SoundCache::moneyIn = nullptr;
        SoundCache::moneyOut = nullptr;
        SoundCache::unlocked = nullptr;
        SoundCache::carExplode = nullptr;
        SoundCache::carHit = nullptr;
        SoundCache::win = nullptr;
        SoundCache::busEngineStart = nullptr;
        SoundCache::iapOpen = nullptr;
        SoundCache::balloonPumpPush = nullptr;
        SoundCache::hatOpenBox = nullptr;
        SoundCache::hatSlider = nullptr;
        SoundCache::toiletFlush = nullptr;
        SoundCache::helicopter = nullptr;
        SoundCache::fireExtinguish = nullptr;
        SoundCache::colaInOut = nullptr;
        SoundCache::balloonMakeOne = nullptr;
        SoundCache::_hasInit = false;
        SoundCache::_cntPassFrame = 0;
        SoundCache::_lstSameFrameOnly.clear();
        SoundCache::_dicLastPlayTime.clear();
    }
};
RESET_STATIC(Values, SoundCacheReset::Run);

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

}  // namespace quindle
