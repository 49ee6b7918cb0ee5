// The schedule of the park's fires. It counts down in both modes once the toilet is open, and makes the fire's scene
// from its pack when the first one is due.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class FireEventManager : public SingletonMonoBase<FireEventManager> {
public:
    // Seconds from the end of one fire to the next.
    static constexpr float ITV_FIRE = 600;

    // Only the first call counts.
    void Init();
    bool isOnFire() const { return _time2Fire < 0; }
    void FireFightComplete();
    void AutoSave();

    void OnFrame() override;

private:
    void CheckFire();
    void OnPackReady();

    Ref<SceneObject> _objFireEvent;
    float _time2Fire = 0;
    int _lastSavedTime = 0;
    int _cntFireComplete = 0;
    bool _hasInit = false;
};

}  // namespace quindle
