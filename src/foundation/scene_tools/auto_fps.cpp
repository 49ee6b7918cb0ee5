/*
 * Switches the target frame rate between MaxFPS and CMPT_FPS. Entering the fallback from
 * OnAfterMovement also books the timer call that ends it, and until then OnAfterMovement returns
 * at once.
 */
#include "foundation/scene_tools/auto_fps.h"

#include "foundation/time/time_manager.h"

namespace quindle {
namespace {

constexpr float kRetrySeconds = 60;

}  // namespace

REGISTER_COMPONENT(AutoFPS);

void AutoFPS::TryHighFPS() {
    _beCmpt = false;
    FrameLoop::targetFrameRate = MaxFPS;
}

void AutoFPS::Turn2Cmpt() {
    // Drops a retry still waiting, so that the one OnAfterMovement adds after this call is the
    // only one.
    TimeManager::Remove({this, &AutoFPS::OnAutoHigh}, true);
    FrameLoop::targetFrameRate = CMPT_FPS;
    _beCmpt = true;
    // Nothing counts while _beCmpt is set, so the next spell at the high rate starts from zero and
    // not from a full count.
    _failCnt = 0;
}

void AutoFPS::OnAutoHigh() {
    TimeManager::Remove({this, &AutoFPS::OnAutoHigh}, true);
    TryHighFPS();
}

void AutoFPS::OnAfterMovement() {
    if (_beCmpt) return;
    if (FrameLoop::targetFrameRate < MaxFPS - 1) ++_failCnt;
    if (_failCnt < CHECK_CNT && Time::Real() - _lastCheckTime < CHECK_IVT) return;
    _lastCheckTime = Time::Real();
    if (_failCnt < CHECK_CNT) return;
    Turn2Cmpt();
    TimeManager::Add(kRetrySeconds, {this, &AutoFPS::OnAutoHigh}, 1);
}

}  // namespace quindle
