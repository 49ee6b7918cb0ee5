// The game's effect clips, and the gate that keeps a clip from piling up when many objects ask for it at once:
// SoundCache::PlayOneShot(SoundCache::win). A clip is null, and plays nothing, until its pack has arrived.
#pragma once

#include "engine/audio/sound_clip.h"

namespace quindle {

class SoundCache {
public:
    using Clip = AssetRef<SoundClip>;

    static inline Clip click;
    static inline Clip cutTicket;
    static inline Clip moneyFly;
    static inline Clip moneyIn;
    static inline Clip moneyOut;
    static inline Clip unlocked;
    static inline Clip carExplode;
    static inline Clip carHit;
    static inline Clip win;
    static inline Clip busEngineStart;
    static inline Clip iapOpen;
    static inline Clip balloonPumpPush;
    static inline Clip hatOpenBox;
    static inline Clip hatSlider;
    static inline Clip toiletFlush;
    static inline Clip helicopter;
    static inline Clip fireExtinguish;
    static inline Clip colaInOut;
    static inline Clip balloonMakeOne;

    // At most once in each window of three frames.
    static void PlayOneShot(const Clip& clip, float volum = 1);
    // Also at most once every `intv` seconds of game time.
    static void PlayOneShotIntv(const Clip& clip, float volum, float intv);
    static void PlayMoneyExplode() { PlayOneShot(moneyFly); }
    // Past both gates.
    static void Play(const Clip& clip);

    // Start-up calls this once, before anything plays.
    static void Init() { _hasInit = true; }
    static bool hasInit() { return _hasInit; }
    // The effects arrive with their pack, so there is nothing to prepare when a mode begins.
    static void InitInGameSound() {}
    // GameInit calls this at the end of each frame.
    static void OnExitFrame();

private:
    static inline bool _hasInit = false;
    static inline int _cntPassFrame = 0;
    static inline std::vector<Clip> _lstSameFrameOnly;
    static inline std::map<Clip, float> _dicLastPlayTime;
};

}  // namespace quindle
