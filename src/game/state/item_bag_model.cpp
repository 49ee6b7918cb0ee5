/*
 * Keeps the counts in a map by id while the game runs; the list in _allItemSet is filled from that
 * map just before writing. Loading fills the map and the registered ids once. Later changes set
 * _isDirty and reach the prefs with the next Save.
 */
#include "game/state/item_bag_model.h"

#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "game/state/saved_values.h"

namespace quindle {

using PrefsDef::ITEMS_INST;

void ItemBagModel::Init() {
    if (!std::exchange(_hasInit, true)) InitItemInst();
}

void ItemBagModel::InitItemInst() {
    const Json json = Saved::ReadJson(ITEMS_INST);
    for (const Json& item : Saved::ItemsOf(ITEMS_INST, Saved::MemberOf(ITEMS_INST, json, "lstItems"))) {
        auto info = Saved::ReadRecord<ItemInfo>(ITEMS_INST, item);
        info.num = Saved::InRange("count of an item", info.num, 0, 0, Saved::kMaxInt);
        // emplace keeps the first entry when the save holds the same id twice.
        _dictItems.emplace(info.id, info);
    }
    _allItemSet.lstItems4Check = Saved::IntsOf(ITEMS_INST, Saved::MemberOf(ITEMS_INST, json, "lstItems4Check"));
}

void ItemBagModel::Save() {
    // The flag is taken down here, so a second call with no change in between writes nothing.
    if (!std::exchange(_isDirty, false)) return;
    _allItemSet.lstItems.clear();
    for (const auto& [id, info] : _dictItems) _allItemSet.lstItems.push_back(info);
    PrefsJsonUtil::SetObject(ITEMS_INST, _allItemSet);
}

void ItemBagModel::ApplyRecord4Check(int id, bool cleanCache) {
    // A registered id is not listed again. Without cleanCache an earlier count goes on, so 3 stays
    // 3.
    if (!IsRegistered(id)) _allItemSet.lstItems4Check.push_back(id);
    if (cleanCache) RemoveItem(id);
    _isDirty = true;
}

void ItemBagModel::StopRecord4Check(int id) {
    // An id that was not registered keeps its count, since this returns before RemoveItem.
    if (std::erase(_allItemSet.lstItems4Check, id) == 0) return;
    RemoveItem(id);
    _isDirty = true;
}

void ItemBagModel::Collect4Check(int item, int num) {
    if (IsRegistered(item)) AddItem(item, num);
}

void ItemBagModel::AddItem(int id, int cnt) {
    // An absent id starts from 0. A negative cnt may take the count below 0, and the sum stops at
    // the largest int instead of overflowing.
    _dictItems[id] = {id, Saved::AddToCount(FetchItemCnt(id), cnt, -Saved::kMaxInt)};
    _isDirty = true;
}

void ItemBagModel::RemoveItem(int id) {
    if (_dictItems.erase(id) > 0) _isDirty = true;
}

int ItemBagModel::FetchItemCnt(int id) const {
    const auto found = _dictItems.find(id);
    return found == _dictItems.end() ? 0 : found->second.num;
}

bool ItemBagModel::IsRegistered(int id) const {
    return std::ranges::count(_allItemSet.lstItems4Check, id) > 0;
}

}  // namespace quindle
