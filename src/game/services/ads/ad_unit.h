// One ad slot of a network. It runs a small state machine from request to close and reports every step. Its loads wait
// their turn in AdReqCenter, and the groups hear of it through the main-thread queue.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "game/services/ads/ad_cfg.h"
#include "sdk/ad_bookkeeping.h"

namespace quindle {

enum class AD_UNIT_STATE { INIT, LOADING, LOADED, ERROR, SHOWUP, IMPRESSION, CLOSED };

namespace AD_UNIT_EVT {
inline constexpr const char* REQUEST = "ad_request";
inline constexpr const char* ERROR = "ad_error";
inline constexpr const char* LOADED = "ad_loaded";
inline constexpr const char* SHOWED = "ad_showed";
inline constexpr const char* CLICK = "ad_clicked";
inline constexpr const char* THROTTLE = "ad_throttle";
inline constexpr const char* CLOSE = "ad_close";
inline constexpr const char* CHECK = "ad_check";
inline constexpr const char* PAID = "ad_paid";
inline constexpr const char* SCENE_SHOW = "ad_scene_show";
inline constexpr const char* NATIVE_INTERSTITIAL_TRAP = "ad_native_insert_trap";
}  // namespace AD_UNIT_EVT

class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowCollapsibleBanner() {}
    virtual void HideCollapsibleBanner() {}
    // Destroys the view; the next load builds a new one.
    virtual void CloseOnShow() = 0;
};

// A loaded native ad, for the game to lay out itself. The primary network gives us none.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;
};

class ADUnitBase;

inline namespace ADExternalHandleDef {
using calleeUnitBack = Delegate<void(ADUnitBase& unit)>;
}  // namespace ADExternalHandleDef

class ADUnitBase : public Object {
public:
    using Table = std::map<std::string, std::unique_ptr<ADUnitBase>>;

    explicit ADUnitBase(const AdUnitRawData& record);

    // Replaces all units by those of the records that build one.
    static void BuildUnits(const std::vector<AdUnitRawData>& records);
    static ADUnitBase* FetchUnit(const std::string& code);
    static const Table& all() { return _all; }

    virtual bool occupied() const { return false; }
    virtual void Request(bool isBackup, int game);
    virtual void LoadAd();
    virtual void RebuildRawUnit();
    virtual void DisposeRawUnit();
    virtual void Show();
    virtual bool IsUnitAvaiable() const { return _curState == AD_UNIT_STATE::LOADED; }
    virtual INativeWrapper* nativeWrapper() { return nullptr; }

    // Names the group and the placement of the show that is about to begin.
    void Stamp(const std::string& group, const std::string& scene);

    const std::string& code() const { return _code; }
    const std::string& key() const { return _key; }
    AD_TYPE type() const { return _type; }
    AD_UNIT_STATE state() const { return _curState; }
    const std::string& lastGroupShown() const { return _lastGroupShown; }
    bool canBeRewared() const { return _canBeRewared; }
    bool isAvaiable() const { return IsUnitAvaiable(); }
    bool isLoading() const { return _curState == AD_UNIT_STATE::LOADING; }
    bool failed() const { return _curState == AD_UNIT_STATE::ERROR; }
    bool invalidate() const { return failed() || _curState == AD_UNIT_STATE::CLOSED; }
    bool showing() const { return _curState == AD_UNIT_STATE::SHOWUP || _curState == AD_UNIT_STATE::IMPRESSION; }
    bool onReqCD() const;
    bool isLoadOvertime() const;

    calleeUnitBack calleeClose, calleeFail, calleeLoadFeedback;
    // For inspection.
    std::string devLastError;
    double devLoadSec = 0;

protected:
    void OnLoaded();
    void OnError(const std::string& message);
    void OnImpression();
    void OnEarned() { _canBeRewared = true; }
    void OnPaid(int precision, int64_t micros) const;
    void OnClose(bool send);
    void PostLoadFeedback();

private:
    static constexpr double kNever = -1;

    void ChangeState(AD_UNIT_STATE state);
    void Post(std::function<void()> action) const;
    AdReport Report(const char* event) const;
    AdReport ShowReport(const char* event) const;

    static inline Table _all;

    AD_TYPE _type;
    std::string _key, _code, _strCh;
    float _reqItvSec;
    int _gameName = -1;
    AD_UNIT_STATE _curState = AD_UNIT_STATE::INIT;
    AD_UNIT_STATE _preState = AD_UNIT_STATE::INIT;
    bool _canBeRewared = false;
    double _reqStartTime = kNever;
    double _lastErrorTime = kNever;
    double _lastLoadedTime = kNever;
    std::string _lastGroupShown, _lastSceneShown;
};

}  // namespace quindle
