// The props that restock the hat store: the parcel that is cut open along three lines, its knife, and the gift box.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"

namespace quindle {

class Animator;
class Line;

// Slides along one line at a time, and draws the cut behind it.
class HatBoxCutter : public SingletonMonoBase<HatBoxCutter> {
public:
    void InitCutLine(SceneObject* begin, SceneObject* end, Line* line, Action onComplete);
    // It cuts nothing until it is given its next line.
    void ClearCutLine();
    // Moves on by that share of the line; never backwards.
    void Cut(float delta);
    void PushDown(bool isDown);

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_tfKnife, "it needs its knife"); }

private:
    Ref<SceneObject> _tfKnife;

    float _ratio = 0;
    Ref<SceneObject> _tfBegin;
    Ref<SceneObject> _tfEnd;
    Ref<Line> _line;
    Action _calleeComplete;
    Tween _tlPush;
};

class HatBox : public SingletonMonoBase<HatBox> {
public:
    static constexpr int MAX_CUT_CNT = 3;

    void Join(Action onBoxOpened);
    void Cut(float delta) { _cutter->Cut(delta); }
    // Brings the next box, while a window is joined.
    void Reload();
    void Exit();

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void Anm2Init();
    void FadeIn();
    void FadeOut(Action onFadeOut);
    void StopMoving();
    void OnBoxInitComplete();
    void Init4Cutter();
    void OnCutOne();
    void OnBoxOpened();
    void HideCutLines();

    Ref<HatBoxCutter> _cutter;
    // One of each for every cut. The facings turn that cut's line to run from left to right.
    std::vector<Ref<SceneObject>> _arrCutBegin;
    std::vector<Ref<SceneObject>> _arrCutEnd;
    std::vector<Ref<Line>> _arrLiner;
    std::vector<Vec3> _arrFacing;
    Ref<Animator> _anmOpening;

    int _cntCut = 0;
    Tween _tfMoving;
    Tween _tlScaling;
    Action _calleeBoxOpened;
};

// The reward: it pops up, throws its hats onto the shelves and goes.
class HatGiftBox : public SingletonMonoBase<HatGiftBox> {
public:
    static constexpr int CNT_RWD = 10;

    void Open(Action onRewardComplete);

    void OnStart() override { object()->SetActive(false); }

private:
    void OnGivenHat();
    void OnGiveOneHatTick(int number);
    void FadeOut();
    void OnFadedOut();

    Tween _tlOpening;
    int _cntGiven = 0;
    Action _calleeAllGived;
};

}  // namespace quindle
