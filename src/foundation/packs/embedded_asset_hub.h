// Holds the music and the animation controllers that scene data names, and hands out the figures of crowds and VIPs.
#pragma once

#include "engine/audio/sound_clip.h"
#include "foundation/base/singleton.h"

namespace quindle {

class AnimController;

class EmbeddedAssetHub : public SingletonMonoBase<EmbeddedAssetHub> {
public:
    // A figure from the pool, or else a new one of a random look. Null when the people's pack failed to load.
    SceneObject* PopRdmPuppetChar();
    void CycleRdmPuppetChar(SceneObject* obj);
    // Always a new figure; null likewise.
    SceneObject* GenVipChar(int markVip);

    void Describe(Fields& fields) override;

    // The music of the park and of the bus run.
    AssetRef<SoundClip> acIdleLoop;
    AssetRef<SoundClip> acParkourLoop;
    AssetRef<AnimController> anmCtrlPassenger;
    AssetRef<AnimController> anmCtrlTourist;
};

}  // namespace quindle
