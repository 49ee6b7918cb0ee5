/*
 * Keeps the placements in a map by code and turns a request by name into work on ad groups. Groups
 * are tried in configuration order, so the first ready one wins the show. Its close comes back
 * through OnGroupClose, which passes the result on to the two callbacks set for that show.
 */
#include "game/services/ads/ad_scene.h"

#include <algorithm>

#include "game/services/ads/ad_monitor.h"

namespace quindle {

void ADSceneBase::BuildScenes(const std::vector<AdSceneInfo>& records) {
    // Clearing destroys the old scenes, so pointers from FetchScene do not survive a rebuild. Of
    // two records with one code, the later stays.
    ClearAllScenes();
    for (const AdSceneInfo& record : records) _all[record.code] = std::make_unique<ADSceneBase>(record);
}

ADSceneBase* ADSceneBase::FetchScene(const std::string& code) {
    const auto found = _all.find(code);
    return found != _all.end() ? found->second.get() : nullptr;
}

ADGroup* ADSceneBase::FetchSuitGroup() const {
    for (const AdGroupBrief& brief : _info.groups) {
        ADGroup* group = ADGroup::FetchGroup(brief.group);
        if (group && group->isAvaiable() && !AdMonitor::InGlobalGroupShowCD(group->cooldown())) return group;
    }
    return nullptr;
}

LoadResult ADSceneBase::LoadGroup() const {
    LoadResult result = LoadResult::NoGroup;
    for (const AdGroupBrief& brief : _info.groups) {
        ADGroup* group = ADGroup::FetchGroup(brief.group);
        if (!group) continue;
        // A group with a daily allowance has the placement to itself until that is used up.
        if (brief.policy == GROUP_POLICY::DAILY_CNT_LIMIT &&
            ADUtil::hooks.calleeDailyShowCnt(DailyKey(brief.group)) < brief.weight) {
            // With a weight of 3 and 2 shows counted today, this returns here and later groups are
            // not asked. At 3 shows the group is loaded along with the rest.
            return group->LoadSingleUnit();
        }
        result = ADUtil::GetSceneCheckResult(group->LoadSingleUnit(), result);
    }
    return result;
}

void ADSceneBase::Show() {
    ADGroup* group = FetchSuitGroup();
    if (!group) {
        calleeClose = nullptr;
        return OnGroupClose(false);
    }
    // Bound before Show, so that a close arriving during the call already has its listener.
    group->calleeClose = {this, &ADSceneBase::OnGroupClose};
    group->Show(name());
    OnShow(group->code());
}

void ADSceneBase::OnGroupClose(bool rewarded) {
    // Emptied before it is called, so a handler that sets a new close callback keeps it.
    std::exchange(calleeClose, nullptr)();
    std::exchange(calleeVideoClose, nullptr)(rewarded);
}

void ADSceneBase::OnShow(const std::string& groupCode) {
    const auto brief = std::ranges::find(_info.groups, groupCode, &AdGroupBrief::group);
    if (brief != _info.groups.end() && brief->policy == GROUP_POLICY::DAILY_CNT_LIMIT) {
        // Must be the same key that LoadGroup reads, or the allowance never runs out.
        ADUtil::hooks.calleeShowOnce4DailySave(DailyKey(groupCode));
    }
}

}  // namespace quindle
