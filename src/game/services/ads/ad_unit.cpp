/*
 * Drives a unit from request to close and reports the steps. Request marks the unit as loading and
 * queues it, LoadAd starts the clock, and the network classes then report back through OnLoaded,
 * OnError, OnImpression and OnClose. State changes at once, but listeners are told later through
 * the main-thread queue, so they may find a newer state than the one that caused the call. The
 * times come from ADUtil::realTimeSec.
 */
#include "game/services/ads/ad_unit.h"

#include "game/services/ads/ad_monitor.h"
#include "game/services/ads/ad_req_center.h"
#include "game/services/ads/ad_util.h"

namespace quindle {

// The channel is used as an index, and at() throws if it lies outside AD_CHANNEL_NAME.
ADUnitBase::ADUnitBase(const AdUnitRawData& record)
    : _type(record.adType),
      _key(record.unit),
      _code(record.code),
      _strCh(AD_CHANNEL_NAME.at(static_cast<size_t>(record.adChannel))),
      _reqItvSec(record.reqcd) {}

void ADUnitBase::BuildUnits(const std::vector<AdUnitRawData>& records) {
    _all.clear();
    for (const AdUnitRawData& record : records) {
        // A record that yields no unit leaves no entry, so FetchUnit gives null for its code. A
        // repeated code replaces the earlier unit.
        if (auto unit = ADUtil::GenUnit(record)) _all[record.code] = std::move(unit);
    }
}

ADUnitBase* ADUnitBase::FetchUnit(const std::string& code) {
    const auto found = _all.find(code);
    return found != _all.end() ? found->second.get() : nullptr;
}

// With a reqcd of 30 and an error at second 100, this is true at 129 and false at 130. A unit that
// has never failed is not held back.
bool ADUnitBase::onReqCD() const {
    return _lastErrorTime != kNever && ADUtil::realTimeSec - _lastErrorTime < _reqItvSec;
}

// At the default limit of 60, a load begun at second 100 is not yet overdue at 160, but is just
// after. A loading unit without a start time is still waiting for LoadAd.
bool ADUnitBase::isLoadOvertime() const {
    return isLoading() && _reqStartTime != kNever &&
           ADUtil::realTimeSec - _reqStartTime > ADUtil::unitLoadOvertimeSec();
}

void ADUnitBase::Request(bool, int game) {
    _gameName = game;
    ChangeState(AD_UNIT_STATE::LOADING);
    AdReqCenter::inst()->LoadAd(_code);
}

void ADUnitBase::LoadAd() {
    _reqStartTime = ADUtil::realTimeSec;
    AdReport report = Report(AD_UNIT_EVT::REQUEST);
    report.game = _gameName;
    ADUtil::DefaultCollectAD(report);
}

void ADUnitBase::RebuildRawUnit() {
    _preState = _curState = AD_UNIT_STATE::INIT;
}

void ADUnitBase::DisposeRawUnit() {
    ChangeState(AD_UNIT_STATE::CLOSED);
}

// Must run before Show, because the impression report reads both names.
void ADUnitBase::Stamp(const std::string& group, const std::string& scene) {
    _lastGroupShown = group;
    _lastSceneShown = scene;
}

void ADUnitBase::Show() {
    ChangeState(AD_UNIT_STATE::SHOWUP);
    // A reward belongs to one show: OnEarned sets it again if this one pays.
    _canBeRewared = false;
    AdMonitor::OnUnitShow(_type);
}

void ADUnitBase::OnLoaded() {
    ChangeState(AD_UNIT_STATE::LOADED);
    PostLoadFeedback();
    _lastLoadedTime = ADUtil::realTimeSec;
    // True just once per LoadAd, as the start time is cleared below. A further load signal without
    // a new request still changes the state but sends no report. A request at 100 answered at
    // 104.5 reports 4.5 seconds.
    if (_reqStartTime != kNever) {
        AdReport report = Report(AD_UNIT_EVT::LOADED);
        report.loadSec = devLoadSec = ADUtil::realTimeSec - _reqStartTime;
        ADUtil::DefaultCollectAD(report);
    }
    _reqStartTime = kNever;
}

void ADUnitBase::OnError(const std::string& message) {
    ChangeState(AD_UNIT_STATE::ERROR);
    devLastError = message;
    _lastErrorTime = ADUtil::realTimeSec;
    PostLoadFeedback();
    // An empty message skips the report alone; the state, the cooldown and both callbacks still
    // apply.
    if (!message.empty()) {
        AdReport report = Report(AD_UNIT_EVT::ERROR);
        report.reason = message;
        ADUtil::DefaultCollectAD(report);
    }
    Post([this] { calleeFail(*this); });
}

void ADUnitBase::OnImpression() {
    ChangeState(AD_UNIT_STATE::IMPRESSION);
    AdReport report = ShowReport(AD_UNIT_EVT::SHOWED);
    // Here loadSec is the time the ad lay ready before it was shown, not the time it took to load.
    report.loadSec = ADUtil::realTimeSec - _lastLoadedTime;
    report.game = ADUtil::hooks.calleeFetchLastGameName();
    ADUtil::DefaultCollectAD(report);
}

void ADUnitBase::OnPaid(int precision, int64_t micros) const {
    AdReport report = ShowReport(AD_UNIT_EVT::PAID);
    report.game = _gameName;
    report.paidType = precision;
    // Micros are millionths, so 12500 is reported as 0.0125.
    report.paidValue = static_cast<double>(micros) / 1'000'000;
    ADUtil::DefaultCollectAD(report);
}

void ADUnitBase::OnClose(bool send) {
    ChangeState(AD_UNIT_STATE::CLOSED);
    AdMonitor::OnUnitClose(_type, _canBeRewared);
    if (send) ADUtil::DefaultCollectAD(Report(AD_UNIT_EVT::CLOSE));
    Post([this] {
        // The groups read the reward and the stamps in here.
        calleeClose(*this);
        // Cleared inside the queued task, after calleeClose. Clearing outside it would wipe the
        // reward and the group name before the listeners had read them.
        _canBeRewared = false;
        Stamp("", "");
    });
}

void ADUnitBase::ChangeState(AD_UNIT_STATE state) {
    _preState = std::exchange(_curState, state);
}

void ADUnitBase::Post(std::function<void()> action) const {
    ADUtil::RunOnMainThread(Action(this, std::move(action)));
}

void ADUnitBase::PostLoadFeedback() {
    Post([this] { calleeLoadFeedback(*this); });
}

AdReport ADUnitBase::Report(const char* event) const {
    return {.strEvent = event, .source = _strCh, .unit = _code};
}

AdReport ADUnitBase::ShowReport(const char* event) const {
    AdReport report = Report(event);
    report.scene = _lastSceneShown;
    report.group = _lastGroupShown;
    report.adType = static_cast<int>(_type);
    return report;
}

}  // namespace quindle
