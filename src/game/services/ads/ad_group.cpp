/*
 * Runs the waterfall over units that several groups may share. A group subscribes in ADCenter to
 * the unit it waits for; unit events go to all groups holding that unit, and the handlers drop
 * those without a subscription. A failure moves the group on to a later unit, and a close either
 * reports the reward or, if another group showed the unit, starts a new load.
 */
#include "game/services/ads/ad_group.h"

#include <algorithm>

#include "game/services/ads/ad_center.h"
#include "game/services/ads/ad_monitor.h"

namespace quindle {
namespace {

// Reads the records held by ADCenter, which must be filled before groups are built. One banner
// unit is enough, and a unit without a record does not count.
bool HoldsBanner(const AdGroupRawData& group) {
    return std::ranges::any_of(group.units, [](const AdUnitBrief& brief) {
        const AdUnitRawData* record = ADCenter::FetchUnitRecord(brief.unit);
        return record && IsBannerType(record->adType);
    });
}

}  // namespace

void ADGroup::BuildGroups(const std::vector<AdGroupRawData>& records) {
    ClearGroups();
    for (const AdGroupRawData& record : records) {
        auto& group = _all[record.code];
        group = HoldsBanner(record) ? std::make_unique<BannerGroup>(record) : std::make_unique<ADGroup>(record);
        group->CollectUnits();
        AdMonitor::OnGroupInit(record.cooldown);
    }
}

ADGroup* ADGroup::FetchGroup(const std::string& code) {
    const auto found = _all.find(code);
    return found != _all.end() ? found->second.get() : nullptr;
}

void ADGroup::CollectUnits() {
    // The configured order is kept, since it decides which unit is loaded, shown or tried next.
    for (const AdUnitBrief& brief : _info.units) {
        ADUnitBase* unit = ADUnitBase::FetchUnit(brief.unit);
        if (!unit) continue;
        _lstUnits.push_back(unit);
        unit->calleeFail.Add(this, &ADGroup::OnUnitFail);
        unit->calleeClose.Add(this, &ADGroup::OnUnitClose);
    }
}

ADUnitBase* ADGroup::FirstLoadedUnit() const {
    const auto found = std::ranges::find_if(_lstUnits, &ADUnitBase::isAvaiable);
    return found != _lstUnits.end() ? *found : nullptr;
}

ADUnitBase* ADGroup::FetchAvaiableNativeUnit() const {
    const auto found = std::ranges::find_if(
        _lstUnits, [](ADUnitBase* unit) { return unit->type() == AD_TYPE::NATIVE && unit->isAvaiable(); });
    return found != _lstUnits.end() ? *found : nullptr;
}

bool ADGroup::CheckGroup4Load(const ADGroup& group) {
    for (const ADUnitBase* unit : group._lstUnits) {
        // A load that has run past its time does not block the group. For the others the group
        // subscribes even if another group made the request, so that it hears how the unit ends.
        if (unit->isAvaiable() || unit->showing() || (unit->isLoading() && !unit->isLoadOvertime())) {
            ADCenter::Subscribe(group.code(), unit->code());
            return false;
        }
    }
    return true;
}

LoadResult ADGroup::LoadSingleUnit() {
    LoadResult result = LoadResult::Exist;
    if (!CheckGroup4Load(*this)) return result;
    for (ADUnitBase* unit : _lstUnits) {
        if (unit->occupied()) continue;
        // With the first unit on its request cooldown and the second free, the first sets
        // Cooldown, then the second is requested and Add is returned. With both cooling down the
        // result is Cooldown.
        if (!unit->onReqCD() && !unit->isLoadOvertime()) {
            Request(*unit);
            return LoadResult::Add;
        }
        result = LoadResult::Cooldown;
    }
    return result;
}

void ADGroup::LoadAllUnits() {
    for (ADUnitBase* unit : _lstUnits) {
        if (!unit->isAvaiable() && !unit->isLoading() && !unit->showing() && !unit->onReqCD()) Request(*unit);
    }
}

void ADGroup::Request(ADUnitBase& unit) const {
    // Subscribed before the request, so that a failure reported at once still finds this group
    // waiting.
    ADCenter::Subscribe(code(), unit.code());
    unit.Request(false, -1);
}

void ADGroup::Show(const std::string& sceneName) {
    ADUnitBase* unit = FirstLoadedUnit();
    if (!unit) return;
    ADCenter::Subscribe(code(), unit->code());
    // The unit gets this group's code before it shows, because OnUnitClose compares codes to tell
    // whose show has ended.
    unit->Stamp(code(), sceneName);
    unit->Show();
    AdMonitor::OnGroupShow(cooldown());
}

void ADGroup::OnUnitFail(ADUnitBase& unit) {
    // Removing the subscription is also the test for it, so one subscription answers one event.
    if (!ADCenter::UnSubscribe(code(), unit.code())) return;
    // Only units after the failed one are tried: if A fails and B is on its request cooldown, C is
    // requested. The unit must belong to this group, which holds because CollectUnits hooks only
    // its own units.
    for (auto next = std::ranges::find(_lstUnits, &unit) + 1; next < _lstUnits.end(); ++next) {
        ADUnitBase& candidate = **next;
        if (candidate.isAvaiable() || candidate.isLoading() || candidate.showing()) return;
        if (!candidate.onReqCD()) return Request(candidate);
    }
    // Reached when no later unit could be requested. An earlier unit may still be loaded, and then
    // the group has not failed.
    if (!isAvaiable()) calleeFailed(code());
}

void ADGroup::OnUnitClose(ADUnitBase& unit) {
    if (!ADCenter::UnSubscribe(code(), unit.code())) return;
    if (unit.lastGroupShown() != code()) {
        // Another group has used up a unit that this one was counting on.
        if (!isAvaiable()) LoadSingleUnit();
        return;
    }
    AdMonitor::OnGroupClose(cooldown());
    // The callback is taken out before it is called, so it runs once, and a new one set during the
    // call is not wiped.
    std::exchange(calleeClose, nullptr)(unit.canBeRewared());
}

void BannerGroup::OnUnitFail(ADUnitBase& unit) {
    // Done before the base method, which may request the next unit straight away. A group with a
    // single unit has nothing to fall through to and keeps its view.
    if (_lstUnits.size() > 1) unit.RebuildRawUnit();
    ADGroup::OnUnitFail(unit);
}

}  // namespace quindle
