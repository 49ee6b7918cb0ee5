/*
 * Runs the unpacking of hats: a box rises, is cut line by line, opens and tells its caller, while
 * a gift box gives out a batch of hats by itself. HatBox hands the current line to HatBoxCutter,
 * which calls back once Cut has reached the end; HatBox then turns to the next facing or opens.
 * _cntCut ties these steps together, as the index of the current cut and as the measure of how
 * used the box is.
 */
#include "game/businesses/hat/hat_boxes.h"

#include "engine/animation/animator.h"
#include "engine/render/lines.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"
#include "game/businesses/hat/hat_store.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr int kAxisY = 1;
constexpr float kMoveSeconds = 0.5f, kScaleSeconds = 0.33f;

constexpr float kKnifeDown = 0.8f, kKnifeUp = 1, kKnifeSeconds = 0.33f;
constexpr float kSliceSoundInterval = 0.4f;

constexpr float kBoxHeight = 1;
constexpr float kBoxOpeningSeconds = 0.5f;
// A box that is cut this far is taken away before the next one comes.
constexpr int kCutsOfUsedBox = 2;

constexpr float kGiftScale = 1.5f, kGivingSeconds = 2;

}  // namespace

REGISTER_COMPONENT(HatBoxCutter);
REGISTER_COMPONENT(HatBox);
REGISTER_COMPONENT(HatGiftBox);

void HatBoxCutter::Describe(Fields& fields) {
    FIELDS(_tfKnife, _ratio);
    SingletonMonoBase::Describe(fields);
}

void HatBoxCutter::InitCutLine(SceneObject* begin, SceneObject* end, Line* line, Action onComplete) {
    _tfBegin = begin;
    _tfEnd = end;
    _line = line;
    _calleeComplete = std::move(onComplete);
    line->SetEnabled(true);
    object()->LookAlong(end->Position() - begin->Position());
    _ratio = 0;
    // A cut of zero puts the knife at the beginning and shrinks the line to a point, without a
    // sound.
    Cut(0);
}

void HatBoxCutter::ClearCutLine() {
    _line = nullptr;
    _calleeComplete = nullptr;
}

void HatBoxCutter::Cut(float delta) {
    // A stroke cannot undo progress, and after ClearCutLine strokes have no effect until the next
    // InitCutLine.
    if (delta < 0 || !_line || !object()->IsActive()) return;
    // Clamped so that a long stroke stops exactly at the end: 0.9 plus 0.3 gives 1.
    _ratio = Clamp01(_ratio + delta);
    object()->SetPosition(Lerp(_tfBegin->Position(), _tfEnd->Position(), _ratio));
    _line->SetPoint(0, _tfBegin->LocalPosition());
    _line->SetPoint(1, Lerp(_tfBegin->LocalPosition(), _tfEnd->LocalPosition(), _ratio));
    if (delta > 0) SoundCache::PlayOneShotIntv(SoundCache::hatSlider, 1, kSliceSoundInterval);
    if (_ratio < 1) return;
    std::exchange(_calleeComplete, nullptr)();
    VibrateUtil::Play();
}

void HatBoxCutter::PushDown(bool isDown) {
    // A quick change of direction must not leave two tweens pulling at the knife.
    _tlPush.Kill();
    _tlPush = Tweens::LocalMoveAxis(_tfKnife, kAxisY, isDown ? kKnifeDown : kKnifeUp, kKnifeSeconds);
}

void HatBox::Describe(Fields& fields) {
    FIELDS(_cutter, _arrCutBegin, _arrCutEnd, _arrLiner, _arrFacing, _anmOpening, _cntCut);
    SingletonMonoBase::Describe(fields);
}

void HatBox::Validate() const {
    Require(_cutter && _anmOpening, "it needs its knife and its animator");
    for (const size_t size : {_arrCutBegin.size(), _arrCutEnd.size(), _arrLiner.size(), _arrFacing.size()})
        Require(size == MAX_CUT_CNT, "each cut needs a beginning, an end, a line and a facing");
}

void HatBox::Join(Action onBoxOpened) {
    _calleeBoxOpened = std::move(onBoxOpened);
    object()->SetActive(true);
    Anm2Init();
}

void HatBox::Reload() {
    // The stored callback doubles as the sign of having joined; after Exit a reload does nothing.
    if (_calleeBoxOpened) Anm2Init();
}

void HatBox::Exit() {
    _calleeBoxOpened = nullptr;
    FadeOut({this, [this] { object()->SetActive(false); }});
}

void HatBox::Anm2Init() {
    // A box with no cut or one is simply raised again from the bottom; with two or more it sinks
    // first, and the new one follows on completion.
    _cntCut < kCutsOfUsedBox ? FadeIn() : FadeOut({this, &HatBox::FadeIn});
}

// A half-done cut must not be finished on a box that is coming or going.
void HatBox::StopMoving() {
    _tfMoving.Kill();
    _tlScaling.Kill();
    _cutter->ClearCutLine();
}

void HatBox::FadeIn() {
    StopMoving();
    _anmOpening->SetBool("isOpen", false);
    HideCutLines();
    SetLocalY(object(), 0);
    object()->SetLocalScale(0);
    object()->SetLocalEuler(_arrFacing[0]);
    // Cutting starts when the move ends, which takes 0.5 seconds against 0.33 for the scaling, so
    // the box has its full size by then.
    _tfMoving = Tweens::LocalMoveAxis(object(), kAxisY, kBoxHeight, kMoveSeconds)
                    .SetEase(Ease::OutBack)
                    .OnComplete({this, &HatBox::OnBoxInitComplete});
    _tlScaling = Tweens::Scale(object(), 1.f, kScaleSeconds);
}

void HatBox::FadeOut(Action onFadeOut) {
    StopMoving();
    _tfMoving =
        Tweens::LocalMoveAxis(object(), kAxisY, 0, kMoveSeconds).SetEase(Ease::InBack).OnComplete(std::move(onFadeOut));
    _tlScaling = Tweens::Scale(object(), 0.f, kScaleSeconds);
}

void HatBox::OnBoxInitComplete() {
    // Reset only now: a reload while the new box still rises sees the old count, and after a used
    // box it sinks first again.
    _cntCut = 0;
    Init4Cutter();
}

void HatBox::Init4Cutter() {
    _cutter->InitCutLine(_arrCutBegin[_cntCut], _arrCutEnd[_cntCut], _arrLiner[_cntCut], {this, &HatBox::OnCutOne});
}

void HatBox::OnCutOne() {
    if (++_cntCut < MAX_CUT_CNT) {
        _tfMoving = Tweens::LocalEuler(object(), _arrFacing[_cntCut - 1], _arrFacing[_cntCut], kMoveSeconds)
                        .SetEase(Ease::OutBack)
                        .OnComplete({this, &HatBox::Init4Cutter});
        return;
    }
    HideCutLines();
    _anmOpening->SetBool("isOpen", true);
    ui::Timers::inst()->Add(kBoxOpeningSeconds, 1, {this, &HatBox::OnBoxOpened});
}

void HatBox::OnBoxOpened() {
    // A copy, because the last box's callback makes the box exit.
    const Action onOpened = _calleeBoxOpened;
    onOpened();
}

void HatBox::HideCutLines() {
    for (Line* line : _arrLiner) line->SetEnabled(false);
}

void HatGiftBox::Open(Action onRewardComplete) {
    object()->SetActive(true);
    _cntGiven = 0;
    _calleeAllGived = std::move(onRewardComplete);
    _tlOpening.Kill();
    object()->SetLocalScale(0);
    _tlOpening = Tweens::Scale(object(), kGiftScale, kMoveSeconds)
                     .SetEase(Ease::OutBack)
                     .OnComplete({this, &HatGiftBox::OnGivenHat});
}

void HatGiftBox::OnGivenHat() {
    TweenTraverser::To(1, CNT_RWD, kGivingSeconds, {this, &HatGiftBox::OnGiveOneHatTick}, Ease::InQuad);
}

void HatGiftBox::OnGiveOneHatTick(int) {
    // Without a store the hat is skipped but still counted, so the box closes and its callback
    // runs all the same.
    if (HatStore* store = HatStore::inst()) store->BoxOpenHat(nullptr, Position() + kUp);
    if (++_cntGiven == CNT_RWD) FadeOut();
}

void HatGiftBox::FadeOut() {
    _tlOpening.Kill();
    _tlOpening =
        Tweens::Scale(object(), 0.f, kScaleSeconds).SetEase(Ease::InBack).OnComplete({this, &HatGiftBox::OnFadedOut});
}

void HatGiftBox::OnFadedOut() {
    // Hidden before the callback, which may open the box again; emptying the field before the call
    // likewise keeps a callback stored by that new Open.
    object()->SetActive(false);
    std::exchange(_calleeAllGived, nullptr)();
}

}  // namespace quindle
