// Counts events of play for the quests. An item is counted only while some checker has registered it, so a quest
// counts from the moment that it starts. The park manager loads and saves the bag.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "foundation/base/singleton.h"

namespace quindle {

// Ids below 1000 are rides: a ticket checked there. It converts to int, which is what the bag takes.
struct VIRTUAL_ITEM_ID {
    enum Value : int { NONE = -1, R0 = 0, R1 = 1, BALLOON = 13, BUS_END = 1000, VISIT_STAFF = 1001, VISIT_VIP = 1002 };
};

struct ItemInfo {
    int id = 0;
    int num = 0;

    void Describe(Fields& fields) { FIELDS(id, num); }
};

struct ItemInstSet {
    std::vector<ItemInfo> lstItems;
    // The registered ids.
    std::vector<int> lstItems4Check;

    void Describe(Fields& fields) { FIELDS(lstItems, lstItems4Check); }
};

class ItemBagModel : public SingletonBase<ItemBagModel> {
public:
    void Init();
    // Writes the bag if it changed.
    void Save();

    // Starts counting an item; with `cleanCache`, from 0.
    void ApplyRecord4Check(int id, bool cleanCache);
    void StopRecord4Check(int id);
    // Reports an item, which counts if it is registered.
    void Collect4Check(int item, int num);

    void AddItem(int id, int cnt);
    void RemoveItem(int id);
    int FetchItemCnt(int id) const;

private:
    void InitItemInst();
    bool IsRegistered(int id) const;

    ItemInstSet _allItemSet;
    std::map<int, ItemInfo> _dictItems;
    bool _hasInit = false;
    bool _isDirty = false;
};

}  // namespace quindle
