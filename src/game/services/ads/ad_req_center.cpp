/*
 * Holds unit codes until a loading slot is free, then starts the heaviest. LoadAd and
 * OnUnitFeedback both end in Process, which starts at most one load a call, so each finished load
 * makes room for the next.
 */
#include "game/services/ads/ad_req_center.h"

#include <algorithm>

#include "game/services/ads/ad_center.h"
#include "game/services/ads/ad_unit.h"
#include "game/services/ads/ad_util.h"

namespace quindle {
namespace {

// An unknown unit gets a default record: weight 0 and type NONE. It therefore sorts by weight 0,
// and RemovePending4Purchase drops it as not being a video.
AdUnitRawData RecordOf(const std::string& unitCode) {
    const AdUnitRawData* record = ADCenter::FetchUnitRecord(unitCode);
    return record ? *record : AdUnitRawData();
}

}  // namespace

void AdReqCenter::LoadAd(const std::string& unitCode) {
    if (std::ranges::find(_lstPendingUnitCode, unitCode) != _lstPendingUnitCode.end()) return;
    _lstPendingUnitCode.push_back(unitCode);
    // The sort is stable, so equal weights keep the order of their requests: weights 1, 5, 5
    // become the two fives as they came, then the 1.
    std::ranges::stable_sort(_lstPendingUnitCode, std::greater(),
                             [](const std::string& code) { return RecordOf(code).weight; });
    Process();
}

void AdReqCenter::OnUnitFeedback(ADUnitBase&) {
    // Held at zero, so that an extra report cannot make the count negative and open more slots
    // than the limit.
    _curLoadingCnt = std::max(0, _curLoadingCnt - 1);
    // Slots added for silent loads are given back one per report, down to the standard five.
    if (_maxCnt > STD_MAX_CNT) --_maxCnt;
    Process();
}

void AdReqCenter::Process() {
    if (_lstPendingUnitCode.empty()) return;
    // Loads that never report back must not block the queue for good.
    if (_curLoadingCnt >= _maxCnt && ADUtil::realTimeSec - _lastReqTimeMark > ADUtil::unitLoadOvertimeSec()) ++_maxCnt;
    // With five loads running and the last one started longer ago than the time-out, the limit has
    // just become six, so one more load may pass here.
    if (_curLoadingCnt >= _maxCnt) return;

    ADUnitBase* unit = ADUnitBase::FetchUnit(_lstPendingUnitCode.front());
    _lstPendingUnitCode.erase(_lstPendingUnitCode.begin());
    if (!unit) return;
    // The callback and the count are set before LoadAd, so that a load which reports back at once
    // gives up a slot already counted.
    unit->calleeLoadFeedback = {this, &AdReqCenter::OnUnitFeedback};
    ++_curLoadingCnt;
    _lastReqTimeMark = ADUtil::realTimeSec;
    unit->LoadAd();
}

void AdReqCenter::RemovePending4Purchase() {
    // Only videos stay in the queue, since rewarded ones are still offered after the purchase.
    std::erase_if(_lstPendingUnitCode, [](const std::string& code) { return RecordOf(code).adType != AD_TYPE::VIDEO; });
}

void AdReqCenter::RemovePendingBanner() {
    std::erase_if(_lstPendingUnitCode, [](const std::string& code) { return IsBannerType(RecordOf(code).adType); });
}

}  // namespace quindle
