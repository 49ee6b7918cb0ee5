/*
 * Checks the base helpers: components found through inst(), the queue that carries actions from
 * other threads into frames, the short text for amounts, large whole numbers, and the list and
 * transform functions. The queue and inst() are static state, so those tests spawn or destroy
 * components and step frames to see the effect. The number and list helpers are plain functions,
 * checked by their answers.
 */
#include <thread>

#include "foundation/base/execution_queue.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/number_extensions.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

TEST(Singleton, TheLastToWakeWinsUnlessExclusive) {
    UseContent({{"scenes/Next", R"({"name": "Next"})"}});
    SceneObject* first = Spawn(R"({"ObjectPooler": {}})");
    SceneObject* second = Spawn(R"({"ObjectPooler": {}})");
    Spawn(R"({"ObjectPooler": {"_isPrivate": true}})");
    // Destroying an older pooler must not clear inst(), which the second has taken over and the
    // private one has left alone.
    first->Destroy();
    EXPECT_EQ(ObjectPooler::inst()->object(), second);

    const Ref<SceneObject> exclusive = Spawn(R"({"ZenkExectionQueue": {}})");
    const Ref<SceneObject> duplicate = Spawn(R"({"ZenkExectionQueue": {}})");
    // An exclusive component keeps its place, so the duplicate's object is destroyed and the Ref
    // to it reads as empty. The first one also survives the scene load that takes the pooler away.
    EXPECT_FALSE(duplicate);
    Scene::Load("Next");
    EXPECT_EQ(ObjectPooler::inst(), nullptr);
    EXPECT_EQ(ZenkExectionQueue::inst()->object(), exclusive.get());
}

TEST(ExecutionQueue, SpreadsSlowActionsOverFramesInOrder) {
    std::vector<int> done;
    const auto postTen = [&](int first) {
        for (int i = first; i < first + 10; ++i) {
            ZenkExectionQueue::Enqueue({nullptr, [&done, i] {
                                            done.push_back(i);
                                            // Each action costs 5 milliseconds of virtual time, so
                                            // the four expected in a frame make 20, and the twenty
                                            // actions need five frames.
                                            Time::AdvanceVirtualClock(0.005);
                                        }});
        }
    };
    // Posted before a queue component exists, so these actions have to wait for one. Joining at
    // once fixes the order in which the two batches arrive.
    std::thread(postTen, 0).join();
    Spawn(R"({"ZenkExectionQueue": {}})");
    std::thread(postTen, 10).join();
    for (size_t frame = 1; frame <= 5; ++frame) {
        RunFrames();
        EXPECT_EQ(done.size(), frame * 4);
    }
    EXPECT_TRUE(std::ranges::is_sorted(done));
}

TEST(ExecutionQueue, AFailureEndsTheFrameAndNewActionsGoLast) {
    Spawn(R"({"ZenkExectionQueue": {}})");
    static std::string order;
    ZenkExectionQueue::Enqueue([] { throw std::runtime_error("broken"); });
    ZenkExectionQueue::Enqueue([] {
        order += 'a';
        ZenkExectionQueue::Enqueue([] { order += 'c'; });
    });
    ZenkExectionQueue::Enqueue([] { order += 'b'; });
    RunFrames();
    // The failing action is dropped and ends its frame, so 'a' and 'b' wait for the next one.
    // There 'c', queued while 'a' runs, comes after 'b' in the same frame.
    EXPECT_EQ(order, "");
    RunFrames();
    EXPECT_EQ(order, "abc");
}

TEST(MoneyText, IsCutToThreeDigits) {
    // Digits are cut, not rounded: 9999 is 9.99K. Pairs of letters start with AA for 10^15 and go
    // up in steps of a thousand, so 10^33 is AG; beyond it the text stops at 999AG.
    const std::pair<std::string, const char*> cases[] = {{"999", "999"},
                                                         {"1001", "1K"},
                                                         {"1050", "1.05K"},
                                                         {"9999", "9.99K"},
                                                         {"10000", "10K"},
                                                         {"12345", "12.3K"},
                                                         {"100000", "100K"},
                                                         {"999999", "999K"},
                                                         {"1000000", "1M"},
                                                         {"1" + std::string(15, '0'), "1AA"},
                                                         {"1" + std::string(33, '0'), "1AG"},
                                                         {"1" + std::string(50, '0'), "999AG"},
                                                         {"-999", "-999"},
                                                         {"-1500", "-1.5K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatToKMB(BigInt::Parse(number)), text);

    // The int overload leaves -5000 as it is and keeps one decimal in thousands, so 1150 is 1.1K;
    // the int64_t one below keeps two.
    const std::pair<int, const char*> smallCases[] = {{-5000, "-5000"},   {1000, "1K"},       {1150, "1.1K"},
                                                      {999999, "999.9K"}, {1234567, "1.23M"}, {2147483647, "2.14B"}};
    for (const auto& [number, text] : smallCases) EXPECT_EQ(FormatToKMB(number), text);
    EXPECT_EQ(FormatToKMB(int64_t{999999}), "999.99K");
    EXPECT_EQ(FormatToKMB(INT64_MAX), "9.22AB");
}

TEST(BigInt, ReadsOnlyWholeNumbersAndDividesTowardsZero) {
    for (const char* text : {"", "-", "1 2", "1.5", "0x10", "12a"})
        EXPECT_EQ(BigInt::TryParse(text), std::nullopt) << text;
    const BigInt large = FromJson<BigInt>("123456789012345678901234567890");
    EXPECT_EQ(ToJson(large * 10 + FromJson<BigInt>(1)), Json("1234567890123456789012345678901"));
    EXPECT_EQ((-large).ToInt(), INT_MIN);
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_THROW(large / 0, std::domain_error);

    EXPECT_EQ(DivideClamp01(50, 200, 100), 0.25f);
    EXPECT_EQ(DivideClamp01(large, 200, 100), 1);
    EXPECT_EQ(DivideClamp01(-300, 200, 100), -1);
    // 1 * 10 / 30 is 0 in whole numbers, so a share this small is lost when counted in tenths.
    EXPECT_EQ(DivideClamp01(1, 30, 10), 0);
    EXPECT_EQ(DivideClamp01(0, 0, 100), 1);
}

TEST(ListExtensions, KeepListsTidy) {
    std::vector<int> list;
    EXPECT_EQ(Shift(list), 0);
    SafeAddAt(list, 3, 7);
    SafeAddAt(list, 0, 5);
    EXPECT_FALSE(AddSole(list, 7));
    EXPECT_EQ(RemoveSole(list, 0), 1);
    for (auto [index, item] : Enumerate(list)) item += index * 10;
    // The sums are 5 + 0, 0 + 10 and 7 + 20: a zero that filled the gap before index 3 is still
    // there after RemoveSole, and Enumerate hands out the items themselves, not copies.
    EXPECT_THAT(list, ElementsAre(5, 10, 27));
}

TEST(TransformExtensions, SearchAndAlign) {
    SceneObject* root = Spawn(R"({"name": "Root", "children": [
        {"name": "Big", "scale": 4, "children": [{"name": "Seat", "scale": 0.5, "at": [1, 0, 0], "children": [{"name": "Seat"}]}]},
        {"name": "Small", "scale": 0.5, "children": [{"name": "Rider"}]}]})");
    const auto isSeat = [](const SceneObject& object) { return object.name == "Seat"; };
    EXPECT_EQ(Walk2FindAll(root, isSeat, false).size(), 1u);
    EXPECT_EQ(Walk2FindAll(root, isSeat, true).size(), 2u);

    SceneObject* rider = WalkUntilFind(root, "Rider");
    SyncGlobal(rider, WalkUntilFind(root, "Seat"), false);
    // Seat has a world scale of 4 * 0.5 = 2 and lies at 4 * 1 = 4. Rider sits under Small, so its
    // local scale must become 4 to match.
    EXPECT_TRUE(Near(rider->WorldScale(), Vec3(2)));
    EXPECT_TRUE(Near(rider->Position(), {4, 0, 0}));
    EXPECT_TRUE(IsElder(rider, root));
    EXPECT_FALSE(IsElder(rider, rider));
}

}  // namespace
}  // namespace quindle
