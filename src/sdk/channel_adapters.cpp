/*
 * Holds the small adapters for creative names, deep links, cloud logs, mini-game platforms and the
 * one-time collection of install data. Most of them turn an answer from outside into a ThirdEvent,
 * so that listeners need not know the service. Two also keep values in Prefs: the first version
 * seen, and the time when collecting began.
 */
#include "sdk/channel_adapters.h"

#include <regex>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "sdk/parse_number.h"
#include "sdk/third_event.h"

namespace quindle {

REGISTER_COMPONENT(CollectPostMono);

using enum THIRD_EVENT_TYPE;

std::string CreativeTrackManager::ExtractCreativeId(const std::string& creative) {
    static const std::regex kBracketed(R"((.*\()(.*)(\).*))");
    // The first group is greedy, so the last usable pair of brackets wins: "Summer (A) (123)"
    // gives "123". A name without brackets comes back unchanged, and "Summer ()" gives empty text.
    std::smatch match;
    return std::regex_match(creative, match, kBracketed) ? match[2].str() : creative;
}

void DeeplinkTrackManager::OnDeepLinkAnswer(const StringMap& answer) {
    const auto firstSession = answer.find("is_first_session");
    // The comparison is exact, so "true" or "1" does not count as a first session.
    if (firstSession != answer.end() && firstSession->second == "True")
        ThirdEvent::inst()->SendEvent(TET_DEEPLINKTRACK_DEEP_LINK_URL, answer);
}

void CloudLogManager::SetConfig(std::string userId, std::string version, int sendIntervalSec) {
    _userId = std::move(userId);
    _version = std::move(version);
    _sendIntervalSec = sendIntervalSec;
    // The first version is written once and later runs read it back, so it stays the same when the
    // current version moves on.
    if (Prefs::HasKey(FIRST_VERSION_KEY)) {
        _firstVersion = Prefs::GetString(FIRST_VERSION_KEY);
    } else {
        _firstVersion = _version;
        Prefs::SetString(FIRST_VERSION_KEY, _firstVersion);
    }
}

std::string CloudLogManager::CurLevelText() const {
    return _fetchGameLv ? std::to_string(_fetchGameLv()) : "";
}

bool CloudLogManager::IsNetworkUsable() {
    return Outside().device->Reachability() != NetworkReachability::None;
}

void MiniGameSDKManager::OnShow(const StringMap& query) {
    const auto from = query.find("launchFrom");
    const auto where = query.find("location");
    // Both entries must be there and match. A launch from elsewhere raises no event, not even one
    // with false.
    if (from != query.end() && from->second == "homepage" && where != query.end() && where->second == "sidebar_card")
        ThirdEvent::inst()->SendEvent(TET_MINIGAME_REWARD_CHANGE, true);
}

void MiniGameSDKManager::OnCheckSidebar(bool exists) {
    ThirdEvent::inst()->SendEvent(TET_MINIGAME_CHECK_SIDEBAR, exists);
}

void MiniGameSDKManager::OnCheckShortcut(bool exists) {
    ThirdEvent::inst()->SendEvent(TET_MINIGAME_SHORTCUT_EXIST, exists);
}

void MiniGameSDKManager::OnRecordStopped(float seconds) {
    // A recording of exactly the least length is long enough, and a long enough one raises nothing
    // here.
    if (seconds >= MIN_RECORD_SECONDS) return;
    Log::Info("The recording is too short to share: {:.1f} s", seconds);
    ThirdEvent::inst()->SendEvent(TET_MINIGAME_RECORD_SHARE, false);
}

void MiniGameSDKManager::OnRecordTimeout(double now) {
    _isRecording = false;
    _recordEndTime = now;
}

void MiniGameSDKManager::OnShareSucceeded() {
    _isSharing = false;
    ThirdEvent::inst()->SendEvent(TET_MINIGAME_RECORD_SHARE, true);
}

void MiniGameSDKManager::OnShareCancelled() {
    _isRecording = true;
    _isSharing = false;
}

uint32_t CollectInfomationManager::InitCollectTime(uint32_t now) {
    const std::optional<uint32_t> stored =
        Prefs::HasKey(INIT_TIME_KEY) ? ParseNumber<uint32_t>(Prefs::GetString(INIT_TIME_KEY)) : std::nullopt;
    _collectInitTime = stored.value_or(now);
    // Text that does not parse counts as missing and is replaced by the present time. A valid
    // stored time is kept, so later runs get the same start.
    if (!stored) Prefs::SetString(INIT_TIME_KEY, std::to_string(now));
    return _collectInitTime;
}

// Needs InitCollectTime to have run, as it compares the install with that start time.
bool CollectInfomationManager::IsCanSend(uint32_t utcInstall, uint32_t now) const {
    if (Prefs::HasKey(SEND_FLAG_KEY)) return false;
    // The first test guards the unsigned subtraction: with now at 100 and an install at 200 it
    // would wrap to 4294967196 and refuse. A clock behind the install time therefore passes this
    // step.
    if (now > utcInstall && now - utcInstall > LONGEST_AFTER_INSTALL) return false;
    // Has to precede the subtraction below, which would wrap in the same way for an install after
    // the start.
    if (utcInstall >= _collectInitTime) return true;
    return _collectInitTime - utcInstall <= LATEST_START_AFTER_INSTALL;
}

}  // namespace quindle
