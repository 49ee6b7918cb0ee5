// Where a VIP's car draws up at each visit to the park, and waits for its guest to be invited in.
#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"

namespace quindle {

class AdVipBerth : public SingletonMonoBase<AdVipBerth> {
public:
    void Coming();
    void Gone();
    // The guest steps out as a tourist.
    void Rewarded();
    // Which guest it is, from 1.
    int markVip() const { return _markVip; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override { object()->SetActive(false); }

private:
    void SeatGuest();
    void FadeIn();

    Ref<SceneObject> _objCar;
    Ref<SceneObject> _tfSit;
    Ref<SceneObject> _tfOutCar;
    // The post, usable once the car stands.
    Ref<SceneObject> _objTrigger;
    AssetRef<AnimController> _anmVipIdle;

    Ref<SceneObject> _objVip;
    // The guest's own animation, while he sits.
    AssetRef<AnimController> _anmCache;
    int _markVip = 1;
    Tween _tlFade;
};

}  // namespace quindle
