// The suitcase of money that lies in the park, and is back half a minute after it was taken.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/park/posts/billboard_sit.h"

namespace quindle {

class AdDollarSuitcase : public SingletonMonoBase<AdDollarSuitcase> {
public:
    void CheckingShowUp();
    void Rewarded();

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_objBox, "it needs its model"); }
    void OnStart() override { CheckingShowUp(); }

private:
    void FadeIn();
    void FadeOut();
    void ScaleOthersWithBox();
    void OnPauseOver();

    Ref<SceneObject> _objBox;
    std::vector<Ref<SceneObject>> _arrObjOthers;

    // In game time.
    float _nextTime2ShowUp = 0;
    Tween _tlFade;
};

class SuitcaseSit : public BillboardSit {
public:
    // The post that was entered last, for the reward's report.
    static inline int idxLastSit = 0;

    void Describe(Fields& fields) override;

private:
    void EnterSit() override;

    int _idxSit = 0;
};

}  // namespace quindle
