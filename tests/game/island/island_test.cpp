/*
 * Checks the island's region map, trees and grass colours and the carousel's look, each on a small
 * scene of its own, without booting the game. Regions are looked up from the colours of a tiny
 * picture, and trees stand on locked regions until these are bought. Several tests act both before
 * and after the first frame, because the components finish their setup in it, so moving a
 * RunFrames call changes what is tested.
 */
#include "engine/assets/asset_pack.h"
#include "engine/assets/files.h"
#include "game/businesses/island/color_scheme_manager.h"
#include "game/businesses/island/region_query_system.h"
#include "game/park/rides/rides_outlook.h"
#include "game/state/tropical_island_model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// The picture's row 1 is the near edge, at negative z: (1, -1) meets the pure red there and (1, 1)
// the smudge in row 0. Positions outside the collider are pulled to its border, so (400, -400)
// also gives 1. Regions 1 and 2 share a colour, and the first of them wins.
TEST(RegionQuery, ReadsTheMapFromItsNearEdgeAndToleratesSmudges) {
    Image picture(2, 2, {255, 255, 255, 255});
    picture.At(1, 1) = {255, 0, 0, 255};
    picture.At(1, 0) = {250, 4, 0, 255};
    auto* query = Spawn(R"({"BoxCollider": [10, 1, 10],
                            "RegionQuerySystem": {"regionColors": ["#ffffff", "#ff0000", "#ff0000"]}})")
                      ->Get<RegionQuerySystem>();
    query->regionTexture = std::make_shared<Texture>(picture);
    // Before the first frame the map has not been read, so the answer is -1.
    EXPECT_EQ(query->QueryRegionId({}), -1);

    const LogCapture log;
    RunFrames();
    EXPECT_EQ(log.Count("检测到重复的区域颜色"), 1);
    const Vec3 positions[] = {{-1, 0, -1}, {1, 9, -1}, {400, 0, -400}, {1, 0, 1}};
    EXPECT_EQ(query->QueryRegionIds(positions), (std::vector{0, 1, 1, 1}));
    // Two entries, the exact red and the smudge, both fall to region 1 while tolerance is on.
    EXPECT_EQ(query->GetRegionColorDistribution(1).size(), 2u);
    query->ToggleColorTolerance(false);
    // Without tolerance (250, 4, 0) matches no region, and the others keep their answers.
    EXPECT_EQ(query->QueryRegionIds(positions), (std::vector{0, 1, 1, -1}));
}

TEST(IslandTrees, TheNearestLockedPositionsGetThePoolAndBuyingFreesIt) {
    Spawn(R"({"Camera": {}})");
    SceneObject* woods = Spawn(R"({"IslandTreeManager": {"treeTemplate": {"name": "Tree"}, "maxVisibleTrees": 2,
        "cachedPositions": [[0, 0, 30], [0, 0, 5], [0, 0, 10], [0, 0, -3], [0, 0, 20], [0, 0, 60], [40, 0, 4]],
        "regionIds": [1, 0, 2, 1, 2, 1, 1]}})");
    const auto shown = [woods] {
        RunFrames();
        std::vector<float> depths;
        for (const SceneObject* tree : woods->children()) {
            if (tree->IsActive()) depths.push_back(tree->Position().z);
        }
        return depths;
    };
    // The tree at 5 is nearer but has region id 0, the one at -3 is behind the camera, and the one
    // at x = 40 is far off to the side. That leaves 10 and 20 for the pool of two.
    EXPECT_THAT(shown(), ::testing::ElementsAre(10, 20));
    TropicalIslandModel::inst()->UnlockRegion(RegionNum::RegionNum1);
    // RegionNum1 clears the trees with id 2, at 10 and 20, and the one at 30 takes a freed place.
    // The one at 60 stays hidden although the pool has room.
    EXPECT_THAT(shown(), ::testing::ElementsAre(30));
}

TEST(ColorSchemes, StartWithTheBuiltInSixAndGoRound) {
    auto* manager =
        Spawn(R"({"ColorSchemeManager": {"grassMaterials": [{"material": {}}]}})")->Get<ColorSchemeManager>();
    const Material& grass = *manager->grassMaterials[0].material;
    // A step taken before the first frame does not count: the scheme shown after it is the first.
    // Going back from there wraps to the last of the six, and going on again returns to index 0.
    manager->NextColorScheme();
    RunFrames();
    EXPECT_EQ(grass.color(), Color::Hex(0x6B8E23));
    manager->PreviousColorScheme();
    EXPECT_EQ(grass.color(), Color::Hex(0x7CFC00));
    manager->NextColorScheme();
    EXPECT_EQ(manager->currentSchemeIndex, 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(Carousel, ShowsAHorseForEachBoughtSeatAndIgnoresTheSlowDown) {
    const auto pack = AssetPack::FromBytes(*ReadFile(Assets::Folder() / "EmbedAssets/ride_1"));
    auto* look = pack->Load<Template>("0")->Instantiate()->Get<RidesOutlook>();
    look->UpdateSitCnt(3);
    // Had this slowed the animation, the two horses would not have reached these heights after two
    // seconds.
    look->ChangeAnimSpeedMulti(0.05f);
    RunSeconds(2);
    EXPECT_TRUE(look->FetchSit(2)->IsActive());
    EXPECT_FALSE(look->FetchSit(3)->IsActive());
    EXPECT_NEAR(look->FetchSit(0)->parent()->LocalPosition().y, 0.2f, 0.01f);
    EXPECT_NEAR(look->FetchSit(1)->parent()->LocalPosition().y, -1.4f, 0.01f);
}

}  // namespace
}  // namespace quindle
