/*
 * Draws small scenes into an offscreen picture and checks single pixels and the draw counts. Each
 * test shows models built from shape strings, calls Draw, which renders a frame and keeps its
 * picture, and then asks SeenAt for the colour at a world point. After a change to the scene Draw
 * has to come again, as SeenAt reads the last picture.
 */
#include "engine/render/renderer.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

// Looks along +z at the origin, against black.
class Drawing : public ::testing::Test {
protected:
    // Runs after the members are initialised, so the camera is already spawned when the size is
    // set.
    Drawing() { Display::SetOffscreenSize(180, 320); }

    // Both arguments are pasted into JSON: the shapes as quoted strings, the fields as members
    // after a comma, so there must be at least one field. Fields given by a test replace the
    // shadows default.
    static Model& Show(std::string_view shapes, std::string_view fields = R"("shadows": "On")") {
        return *Spawn(fmt::format(R"({{"Model": {{"model": {{"shapes": [{}]}}, {}}}}})", shapes, fields))->Get<Model>();
    }
    DrawStats Draw() {
        const DrawStats stats = Renderer::DrawFrame();
        picture = Display::Capture();
        return stats;
    }
    Color32 SeenAt(Vec3 point) const {
        const Vec3 screen = camera.WorldToScreen(point);
        // Screen heights count from the bottom and picture rows from the top: of 320 rows, height
        // 160 is row 159.
        return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
    }

    Camera& camera = *Spawn(R"({"at": [0, 0, -20], "Camera": {"backgroundColor": "#000000"}})")->Get<Camera>();
    Image picture;
};

TEST_F(Drawing, CopiesShareOneDrawAndOnlyThoseInSightAreDrawn) {
    Model& first = Show(R"("box .8 r=0 glow")");
    const auto copyAt = [&](Vec3 position) { return Instantiate(*first.object(), {.position = position}); };
    copyAt({3, 2, 0})->Get<Model>()->SetTint(kRed.ToColor());
    copyAt({-3, 0, 0})->SetActive(false);
    // Out of sight in turn: behind the camera at z = -20, off to the side, and too far away.
    copyAt({0, 0, -30});
    copyAt({40, 0, 0});
    copyAt({0, 5, 400});
    copyAt({0, -3, 0})->layer = 4;
    camera.cullingMask = ~(1u << 4);

    const DrawStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    // Two boxes of 12 triangles remain, the white and the red; a tint does not split the draw.
    EXPECT_EQ(stats.triangles, 24);
    EXPECT_EQ(SeenAt({0, 0, 0}), kWhite);
    EXPECT_EQ(SeenAt({3, 2, 0}), kRed);
    EXPECT_EQ(SeenAt({0, -3, 0}), kBlack);
}

TEST_F(Drawing, APropertyBlockTintsMarkedShapesAndChoosesALook) {
    Model& model =
        Show(R"("group glow", "box 1 tint", "box 1 #0000ff @2", "box 1 @-2,0 cell=0,4", "box 1 @2,0 cell=5,4")");
    PropertyBlock block;
    block.SetColor("_Color", kGreen.ToColor());
    // Shows the box of cell=5,4 and hides that of cell=0,4.
    block.SetVector("_ActiveUVRange", {0.25f, 0.5f, 0.25f, 0.5f});
    model.SetPropertyBlock(block);
    Draw();
    EXPECT_EQ(SeenAt({0, 0, 0}), kGreen);
    EXPECT_EQ(SeenAt({0, 2, 0}), kBlue);
    EXPECT_EQ(SeenAt({-2, 0, 0}), kBlack);
    EXPECT_EQ(SeenAt({2, 0, 0}), kWhite);
}

TEST_F(Drawing, GlobalValuesSwellAModelWithABulgingMaterial) {
    Show(R"("box 2 r=0 glow")", R"("material": {"bulge": {"center": "c", "radius": "r", "ratio": "k"}})");
    Draw();
    // The box reaches only x = 1 until the globals swell it.
    EXPECT_EQ(SeenAt({1.5f, 0, 0}), kBlack);
    ShaderGlobals::inst()->SetFloat("r", 20);
    ShaderGlobals::inst()->SetFloat("k", 1);
    Draw();
    EXPECT_EQ(SeenAt({1.5f, 0, 0}), kWhite);
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunAndDoNotPileUp) {
    camera.object()->SetPose({0, 20, 0}, FromEuler(90, 0, 0));
    Show(R"("plane 40 glow")");
    Model& slab = Show(R"("box 2,.5,2 @4")", R"("shadows": "Only")");
    const Vec3 shadow(2.1f, 0, 1.15f);
    Draw();
    const Color32 once = SeenAt(shadow);
    EXPECT_LT(once.r, 220);
    EXPECT_EQ(SeenAt(-shadow), kWhite);
    EXPECT_EQ(SeenAt({0, 4, 0}), kWhite);

    for (int i = 0; i < 4; ++i) Instantiate(*slab.object());
    Draw();
    // Five slabs in one place shade the floor about as one does.
    EXPECT_NEAR(SeenAt(shadow).r, once.r, 10);
}

TEST_F(Drawing, TheOverlayShowsATargetUprightAndAnObjectThatNoCameraSees) {
    Show(R"("box 40,10,1 #ff0000 glow ^")");
    const auto target = Spawn(R"({"at": [0, 0, -20], "Camera": {"target": {"size": [32, 32]},
        "backgroundColor": "#0000ff"}})")
                            ->Get<Camera>()
                            ->target;
    SceneObject& badge = *Show(R"("box 1 #00ff00 glow ^0,0,-5")").object();
    badge.layer = kOverlayLayer;
    Renderer::SetOverlay({&camera, [&](Canvas& canvas) {
                              canvas.DrawRect(target.get(), {0, 280}, {40, 320}, kWhite);
                              canvas.SetClip({{{0, 0}, {155, 320}}});
                              canvas.DrawObject(badge, {150, 300}, 20);
                          }});
    Draw();
    // The rectangle's middle is row 300: red above it and blue below mean that the target is
    // upright.
    EXPECT_EQ(picture.At(20, 290), kRed);
    EXPECT_EQ(picture.At(20, 310), kBlue);
    EXPECT_EQ(picture.At(150, 290), kGreen);
    EXPECT_EQ(picture.At(150, 310), kBlack);
    // The badge is 20 pixels wide and would reach 160, but the clip ends at 155.
    EXPECT_EQ(picture.At(157, 290), kBlack);
    EXPECT_EQ(SeenAt({0, 0.5f, -5}), kRed);
}

}  // namespace
}  // namespace quindle
