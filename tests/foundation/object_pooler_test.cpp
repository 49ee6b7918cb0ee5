/*
 * Checks how a pool lends objects, takes them back and replaces lost ones, with the tests sharing
 * one small setup. A component on the pooled prefab writes down its activation calls, so a test
 * can read back the order of events and the state of the object at each.
 */
#include "foundation/pools/object_pooler.h"

#include "support/test_world.h"

namespace quindle {
namespace {

struct PooledThing : Component, IReuseableObject {
    // The hook looks at the object's own state when called: "out " shows that the object was
    // already switched on, "back " in Deactivate that it was not yet switched off.
    void Activate() override { history += object()->IsActive() ? "out " : "out-while-hidden "; }
    void Deactivate() override { history += object()->IsActive() ? "back " : "back-while-hidden "; }

    std::string history;
};
REGISTER_COMPONENT(PooledThing);

ObjectPooler* MakePooler() {
    // "Money" starts with two objects, while "Bare" names neither a size nor a prefab.
    return Spawn(R"({"ObjectPooler": [{"tag": "Money", "size": 2, "prefab": {"PooledThing": {}}}, {"tag": "Bare"}]})")
        ->Get<ObjectPooler>();
}

TEST(ObjectPooler, LendsOldestFirstAndGrowsOnDemand) {
    ObjectPooler* pooler = MakePooler();
    SceneObject* first = pooler->PopFromPool("Money", {1, 2, 3}, FromEuler(0, 90, 0));
    EXPECT_TRUE(Near(first->Position(), {1, 2, 3}));
    // Takes the second of the two, so the next Try finds the pool empty, and the plain Pop after
    // it has to make a third.
    pooler->PopFromPool("Money");
    EXPECT_EQ(pooler->TryPopFromPool("Money"), nullptr);
    SceneObject* extra = pooler->PopFromPool("Money");
    ASSERT_TRUE(extra && extra->IsActive());

    // A parent and a scale of 3 are left on the object to show that neither outlives its return
    // and next loan.
    first->SetParent(extra);
    first->SetLocalScale(3);
    pooler->PutBack2Pool("Money", first);
    pooler->PutBack2Pool("Money", extra);
    EXPECT_FALSE(first->IsActive() || first->parent());
    EXPECT_EQ(pooler->PopFromPool("Money"), first);
    EXPECT_TRUE(Near(first->Position(), Vec3(0)) && Near(first->LocalScale(), Vec3(1)));
    EXPECT_EQ(first->Get<PooledThing>()->history, "out back out ");
    EXPECT_EQ(pooler->TryPopFromPool("Money"), extra);
}

TEST(ObjectPooler, SpawnsInTurnAndReplacesWhatWasDestroyed) {
    ObjectPooler* pooler = MakePooler();
    SceneObject* first = pooler->SpawnFromPool("Money");
    SceneObject* second = pooler->SpawnFromPool("Money");
    // SpawnFromPool takes no return: with two objects, the third call hands out the first again
    // while it is still in use.
    EXPECT_EQ(pooler->SpawnFromPool("Money"), first);
    second->Destroy();
    SceneObject* replacement = pooler->SpawnFromPool("Money");
    EXPECT_TRUE(replacement->IsAlive() && replacement != first);

    first->Destroy();
    // The destroyed first object is passed over.
    EXPECT_EQ(pooler->TryPopFromPool("Money"), replacement);
    replacement->Destroy();
    // With both objects dead, Rebirth fills the pool to its size of two again.
    pooler->Rebirth();
    EXPECT_EQ(Scene::FindAll<PooledThing>().size(), 2u);
}

TEST(ObjectPooler, GivesNoneForWhatItCannotLend) {
    ObjectPooler* pooler = MakePooler();
    EXPECT_EQ(pooler->TryPopFromPool("Unknown"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 0);
    for (const char* tag : {"Unknown", "Bare"}) {
        EXPECT_EQ(pooler->PopFromPool(tag), nullptr);
        EXPECT_EQ(pooler->SpawnFromPool(tag), nullptr);
    }
    // Two tags through two calls give four errors; the Try before them logged none.
    EXPECT_EQ(Log::ErrorCount(), 4);
}

}  // namespace
}  // namespace quindle
