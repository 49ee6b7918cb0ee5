// The two figures that sell buffs: a tycoon who follows the avatar about the park, and a DJ on his stage. They only
// show and animate themselves; their posts open the windows that do the selling.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/businesses/offers/show_points.h"

namespace quindle {

class Animator;

// What the figures share: a look at whether to show themselves, every fifteen seconds.
class BuffFigure : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_ani, _objModel, _objCircle); }
    void Validate() const override {
        Require(_ani && _objModel && _objCircle, "it needs an animator, a model and a ring");
    }

    virtual void CheckShow() = 0;

protected:
    void StartChecks();
    static bool IsDue();

    Ref<Animator> _ani;
    Ref<SceneObject> _objModel;
    // The ring that marks the figure as usable, with its post.
    Ref<SceneObject> _objCircle;
    // Seconds to the next check.
    float _updateTime = 0;

private:
    void OnTick();
};

class MonopolyHolder : public BuffFigure {
public:
    void Init();
    void CheckShow() override;

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void Refresh();
    void ShowAt(int pointIdx);
    void PlayLook(bool active);
    void OnProfitChange(bool active);

    Ref<SceneObject> _monopolyActiveEffect;
    Ref<SceneObject> _monopolyInActiveEffect;

    int _pointIdx = -1;
    Tween _tlFade;
};

class DiskJockeyHolder : public BuffFigure {
public:
    void Init();
    void CheckShow() override;

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void PlayLook(bool active);

    Ref<Animator> _stageAni;
    Ref<SceneObject> _floatingNote;
};

class AdSurfaceBuffManager : public SingletonMonoBase<AdSurfaceBuffManager> {
public:
    void Init();
    void EnterPark() { _DJ->CheckShow(); }
    void ExitPark() { watchVip = watchSuitcase = false; }

    bool CanShowInAdvance() const { return watchVip || watchSuitcase; }
    int GetNearestShowPoint() const { return _points.Nearest(); }
    SceneObject* GetPoint(int index) const { return _points.At(index); }

    void Describe(Fields& fields) override;
    void Validate() const override;

    // Set while a figure's window is open.
    bool pauseCD = false;
    // Either lets the figures show before their level, for the rest of the visit.
    bool watchVip = false;
    bool watchSuitcase = false;

private:
    ShowPoints _points;
    Ref<MonopolyHolder> _monopoly;
    Ref<DiskJockeyHolder> _DJ;
};

}  // namespace quindle
