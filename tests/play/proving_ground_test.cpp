/*
 * Plays the ProvingGround scene and judges it by object positions and one screenshot. The order
 * matters: walkers are recorded at the start, no rigid body may exist after 1.5 seconds, and the
 * limbs are examined only after four more seconds of walking.
 */
#include "engine/assets/files.h"
#include "engine/render/image.h"
#include "play/game.h"

namespace quindle {
namespace {

Vec3 PositionOf(const Json& object) {
    return FromJson<Vec3>(object["position"]);
}

// Only the fountain's spray is the colour of water in the picture's top third.
int CountSprayPixels(const Image& picture) {
    int count = 0;
    for (int y = 0; y < picture.height / 3; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color32 pixel = picture.At(x, y);
            if (pixel.r < 130 && pixel.g > 190 && pixel.b > 200) ++count;
        }
    }
    return count;
}

TEST(ProvingGround, TheCrowdWalksRoundTheFountainAndTheDaydreamerFalls) {
    const Vec3 kFountain(0, 0, 2);
    Game game;
    game.Do("scene ProvingGround");
    const Json::Items atStart = game.Find("PathAgent");
    ASSERT_EQ(atStart.size(), 12u);
    game.Wait(1.5f);
    EXPECT_TRUE(game.Find("RigidBody").empty());

    for (int i = 0; i < 8; ++i) {
        game.Wait(0.5f);
        for (const Json& walker : game.Find("PathAgent")) EXPECT_GT(Distance(PositionOf(walker), kFountain), 1.5f);
    }
    const Json::Items later = game.Find("PathAgent");
    // Walkers are paired by index with their starting places. The distance is net, so one that
    // circled back to its start would fail.
    for (size_t i = 0; i < later.size(); ++i) EXPECT_GT(Distance(PositionOf(later[i]), PositionOf(atStart[i])), 4);

    const Json::Items limbs = game.Find("RigidBody");
    EXPECT_EQ(limbs.size(), 11u);
    for (const Json& limb : limbs) {
        // The tolerance equals the height, so y may run from 0 to 0.6.
        EXPECT_NEAR(PositionOf(limb).y, 0.3f, 0.3f) << limb["name"].AsString() << " lies on the ground";
        // Distances are taken from the first limb, which front() can supply because an empty list
        // never enters the loop.
        EXPECT_LT(Distance(PositionOf(limb), PositionOf(limbs.front())), 0.8f) << "and stays attached";
    }

    const std::filesystem::path file = game.folder() / "picture.png";
    game.Do("shot {}", file.string());
    EXPECT_GT(CountSprayPixels(Image::Decode(*ReadFile(file))), 50);
    EXPECT_EQ(game.State()["errors"], 0);
}

}  // namespace
}  // namespace quindle
