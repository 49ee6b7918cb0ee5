/*
 * Checks the camera's projection to pixels and back, and how a CameraDirector moves the main
 * camera between virtual cameras. The director tests share one stage, spawned afresh for each:
 * they move the bus, wake a sleeping shot or cut, run frames, and then read where the Eye stands.
 */
#include "engine/render/camera.h"

#include "engine/platform/display.h"
#include "engine/render/virtual_camera.h"
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(Camera, ProjectsToPixelsFromTheBottomLeftAndBack) {
    const Camera& camera = *Spawn(R"({"at": [0, 5, 0], "turn": 90, "Camera": {"fieldOfView": 90}})")->Get<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    // The camera looks along +x, so the point is 10 deep, 5 up and 2.5 right. At 90 degrees, half
    // the height of 960 spans 10 units there, 48 pixels each: 270 + 120 = 390 and 480 + 240 = 720.
    EXPECT_TRUE(Near(camera.WorldToScreen({10, 10, -2.5f}), {390, 720, 10}, 0.01f));
    EXPECT_LT(camera.WorldToScreen({-10, 5, 0}).z, 0);
    EXPECT_TRUE(Near(camera.ScreenToWorld({390, 720, 10}), {10, 10, -2.5f}));
    EXPECT_TRUE(Near(camera.ScreenRay({270, 960}).direction, Normalized({1, 1, 0})));

    Display::SetOffscreenSize(540, 1260);
    EXPECT_NEAR(camera.WorldToScreen({10, 10, -2.5f}).x, 390, 0.01f) << "a taller picture keeps the width";
}

class Directing : public ::testing::Test {
protected:
    SceneObject& operator[](std::string_view name) { return *_stage->Find(name); }
    Vec3 eye() { return (*this)["Eye"].Position(); }

private:
    // Chase is the one shot awake at first; the tests wake the others by name.
    SceneObject* _stage = Spawn(R"({"children": [
        {"name": "Eye", "Camera": {}, "CameraDirector": {"blendSeconds": 1}},
        {"name": "Bus"},
        {"name": "Chase", "VirtualCamera": {"follow": "Bus", "lookAt": "Bus", "offset": [0, 0, -10], "turn": "Heading",
                                            "damping": 1}},
        {"name": "Side", "active": false, "at": [20, 0, -10], "VirtualCamera": {"fieldOfView": 30}},
        {"name": "Far", "active": false, "at": [900, 0, 0], "VirtualCamera": {}},
        {"name": "Mix", "active": false, "MixingCamera": {"blendSeconds": 0}, "children": [
            {"at": [0, 4, 0], "VirtualCamera": {}}, {"at": [0, 8, 0], "VirtualCamera": {"priority": 9}}]}]})");
};

TEST_F(Directing, FollowsWithLagButJumpsAfterATeleport) {
    auto& stage = *this;
    // The pitch of 30 must be ignored: following by heading keeps the eye level, 10 behind the
    // bus.
    stage["Bus"].SetEuler({30, 90, 0});
    RunFrames();
    EXPECT_TRUE(Near(eye(), {-10, 0, 0}));
    EXPECT_TRUE(Near(stage["Eye"].Forward(), kRight));

    stage["Bus"].SetPosition({10, 0, 0});
    RunFrames();
    EXPECT_THAT(eye().x, ::testing::AllOf(::testing::Gt(-9.9f), ::testing::Lt(-5)));
    RunSeconds(2);
    EXPECT_TRUE(Near(eye(), {0, 0, 0}, 0.01f));

    stage["Bus"].SetPosition({-500, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(eye(), {-510, 0, 0}));
}

TEST_F(Directing, BlendsToTheLatestShotAndTurnsBackWithoutAJump) {
    auto& stage = *this;
    RunFrames();
    stage["Side"].SetActive(true);
    RunSeconds(0.5f);
    // Half of the one-second blend has passed, so x is midway from 0 to 20.
    EXPECT_NEAR(eye().x, 10, 1);
    EXPECT_NEAR(Camera::main()->fieldOfView, 40, 1);

    const Vec3 before = eye();
    stage["Side"].Destroy();
    RunFrames();
    EXPECT_TRUE(Near(eye(), before, 0.1f));
    RunSeconds(1);
    EXPECT_TRUE(Near(eye(), {0, 0, -10}));

    // A shot 900 units off is shown at once, without the blend.
    stage["Far"].SetActive(true);
    RunFrames();
    EXPECT_TRUE(Near(eye(), {900, 0, 0}));
}

TEST_F(Directing, ACutShowsTheNextShotInPlaceAtOnceEvenWhenItIsTheLiveOne) {
    auto& stage = *this;
    auto& director = *stage["Eye"].Get<CameraDirector>();
    RunFrames();
    // The same move of 10 lags in the follow test; the cut removes that lag.
    stage["Bus"].SetPosition({10, 0, 0});
    director.Cut();
    RunFrames();
    EXPECT_TRUE(Near(eye(), {10, 0, -10})) << "the follower does not lag";

    stage["Side"].SetActive(true);
    director.Cut();
    RunFrames();
    EXPECT_TRUE(Near(eye(), {20, 0, -10}));
    EXPECT_FALSE(director.IsBlending());
}

TEST_F(Directing, MixesItsChildrenByWeight) {
    auto& mix = *(*this)["Mix"].Get<MixingCamera>();
    RunFrames();
    mix.object()->SetActive(true);
    // 0.75 of 4 and 0.25 of 8 give a height of 5; the second child's higher priority has no say.
    mix.SetWeight(0, 0.75f);
    mix.SetWeight(1, 0.25f);
    RunFrames();
    EXPECT_TRUE(Near(eye(), {0, 5, 0}));
}

}  // namespace
}  // namespace quindle
