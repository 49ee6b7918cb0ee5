// The hat store. Its stock is the hats on its shelves, which always hold exactly the saved count.
#pragma once

#include "game/park/rides/rides_outlook.h"
#include "game/park/rides/store_rides.h"

namespace quindle {

class Hat;

class HatStore : public StoreRides {
public:
    static HatStore* inst() { return _inst; }

    void OnRidesReady() override;
    bool _hasItem4Sale() const override { return !_lstHats.empty(); }
    ICarriableItem* SellItem() override;

    // Shows hats that are counted already.
    void InsertHat(int cnt);
    // A new hat jumps from the box to its shelf. Nothing happens before the store has opened.
    void BoxOpenHat(Action onJumped, Vec3 boxPos);

    void Describe(Fields& fields) override;
    void Validate() const override { Require(!_arrHatShelf.empty(), "it needs a shelf place"); }
    void OnWake() override;
    void OnDestroy() override;

private:
    void InitStore();
    void AddHat2Shelf(Hat* hat);
    void AddHandMakeHat(Hat* hat);

    static inline Ref<HatStore> _inst;

    // Oldest first.
    std::vector<Ref<Hat>> _lstHats;
    std::vector<Ref<SceneObject>> _arrHatShelf;
};

// The store's look, which brings the hats along in its pack.
class HatStoreOutlook : public RidesOutlook {
public:
    static HatStoreOutlook* inst() { return _inst; }

    Hat* FetchHat() const;

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_hatTemplate != nullptr, "it needs the hat's template"); }
    void OnWake() override { _inst = this; }

private:
    static inline Ref<HatStoreOutlook> _inst;

    AssetRef<Template> _hatTemplate;
};

// Merges the still models below its object into the one on it.
class HatHandleCombiner : public Component {
public:
    void Combine();
};

// Marks the stand that holds the shelf places.
class HatHub : public Component {};

}  // namespace quindle
