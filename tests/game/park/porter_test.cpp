/*
 * Drives a PlayerPorter through PorterBase with hand-made parcels and checks what it stacks, hands
 * over and drops, and when its trigger collider is switched on. Transfers take time, so the load
 * test runs seconds between a call and its result, while the standing-still test advances
 * TimeManager directly in steps of its own.
 */
#include "game/park/avatar/porter.h"

#include "engine/physics/collider.h"
#include "foundation/time/time_manager.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// Minimal item that records being dropped; its kind can be changed to make it unfit for a load
// already begun.
struct Parcel : Component, IPortableItem {
    SceneObject* gObj() const override { return object(); }
    PORTABLE_ITEM itemType() const override { return kind; }
    void BeDropped() override { wasDropped = true; }

    PORTABLE_ITEM kind = PORTABLE_ITEM::TOILET_PAPER;
    bool wasDropped = false;
};

Parcel* NewParcel() {
    return SceneObject::Create("Parcel")->Add<Parcel>();
}

PorterBase* NewPorter() {
    return Spawn(
               R"({"PlayerPorter": {"_itemContainer": "Load", "_trigger": "Reach", "_delayTrigger": true, "_delayTriggerCD": 0.5},
                   "children": [{"name": "Load", "ItemMatrix": {"_sizeMatirx": [1, 9, 1]}},
                                {"name": "Reach", "SphereCollider": {"trigger": true}}]})")
        ->Get<PorterBase>();
}

TEST(Porter, CarriesOneKindAndHandsOutTheNewestFirst) {
    PorterBase* porter = NewPorter();
    porter->DropAllItem();
    const std::array parcels{NewParcel(), NewParcel(), NewParcel()};
    porter->ItemPutIn({parcels.begin(), parcels.end()});
    RunSeconds(1);
    Parcel* other = NewParcel();
    other->kind = PORTABLE_ITEM::NONE;
    porter->ItemPutIn({other});
    RunSeconds(1);
    EXPECT_EQ(porter->itemCnt(), 3);
    // The matrix is one column of nine, so the third parcel lies at height 2, above those at 0 and
    // 1.
    EXPECT_TRUE(Near(parcels[2]->Position(), {0, 2, 0}));

    SceneObject* shelf = Spawn(R"({"at": [4, 0, 0]})");
    std::vector<SceneObject*> landed;
    porter->ItemTakeOut(shelf, 2, {shelf, [&](SceneObject* item) { landed.push_back(item); }});
    // Two parcels are still on their way to the shelf. They no longer belong to the load, so just
    // the oldest one is dropped.
    porter->DropAllItem();
    RunSeconds(2);
    EXPECT_THAT(landed, ::testing::ElementsAre(parcels[2]->object(), parcels[1]->object()));
    EXPECT_TRUE(Near(parcels[1]->Position(), {4, 0, 0}));
    EXPECT_TRUE(parcels[0]->wasDropped);
    EXPECT_FALSE(parcels[1]->wasDropped);
}

TEST(Porter, OffersItsLoadOnlyAfterStandingStill) {
    PorterBase* porter = NewPorter();
    const auto offersAfter = [porter](float speed, float seconds) {
        porter->UpdateSpeed(speed);
        TimeManager::Update(seconds);
        return porter->object()->GetInChildren<Collider>()->IsEnabled();
    };
    EXPECT_FALSE(offersAfter(1, 1));
    EXPECT_FALSE(offersAfter(0, 0.4f));
    // Moving discards the 0.4 seconds gathered so far. Without that reset the next 0.4 would make
    // 0.8 and pass the delay of 0.5; the last step makes 0.4 + 0.2 = 0.6 and does pass it.
    EXPECT_FALSE(offersAfter(1, 0.4f));
    EXPECT_FALSE(offersAfter(0, 0.4f));
    EXPECT_TRUE(offersAfter(0, 0.2f));
}

}  // namespace
}  // namespace quindle
