/*
 * The tests drive interface helpers as a running game would and then read back nodes, texts and
 * scroll positions. World objects come from JSON through Spawn, touches go in through Input, and
 * RunFrames or RunSeconds lets time pass so that the helpers react. The gesture tests put a node
 * on the stage, convert its local points to global ones and move a finger there. Callbacks report
 * into locals of the test, which the assertions then read.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/test_world.h"
#include "toolkit/package.h"
#include "toolkit/scroller.h"
#include "toolkit/stage.h"
#include "windows/agile_click_proxy.h"
#include "windows/br_ubb_parser.h"
#include "windows/debug_components.h"
#include "windows/drag_proxy.h"
#include "windows/loader_base_hit_test.h"
#include "windows/park_ui_tool.h"
#include "windows/scroll_inertia_proxy.h"
#include "windows/ui_fade_proxy.h"
#include "windows/ui_tool.h"
#include "windows/unit_cvt_util.h"
#include "windows/vlist_finger.h"
#include "windows/world_ui_probe.h"
#include "windows/world_ui_stage.h"

namespace quindle {
namespace {

// Loads the package that the probes below name, so that a probe can build its widget once this
// stage is active.
struct TestStage : ZenkWorldUIStageBase {
    void ValidateBinder() override { UITool::LoadUIPackage("Preload", true); }
};
REGISTER_COMPONENT(TestStage);

TEST(WorldUI, AProbeWaitsForTheStageAndItsWidgetLivesWithItsObject) {
    SceneObject* stage = Spawn(R"({"active": false, "TestStage": {}, "WorldPanel": {"metresPerUnit": 1}})");
    const char* probeJson = R"({"ZenkWorldUIProbe": {"packageName": "Preload", "componentName": "SceneLoadingCom"}})";
    SceneObject* probe = Spawn(probeJson);
    SceneObject* early = Spawn(probeJson);
    RunFrames();
    // Destroyed while still waiting, this probe must leave nothing behind: the single widget
    // counted below belongs to the other one.
    early->Destroy();
    probe->SetPosition({2, 1, 3});
    stage->SetActive(true);

    const auto& widgets = stage->Get<ui::WorldPanel>()->ui()->children();
    ASSERT_EQ(widgets.size(), 1u);
    // The panel's y axis runs the other way, so at one metre per unit the world height 1 becomes
    // -1, while x and z carry over.
    EXPECT_TRUE(Near(Vec3(widgets[0]->position(), widgets[0]->z), {2, -1, 3}));
    probe->SetActive(false);
    EXPECT_FALSE(widgets[0]->visible());
    probe->Destroy();
    EXPECT_TRUE(widgets.empty());
}

TEST(WorldUI, ABillboardFollowsItsObjectAndFacesTheCamera) {
    Spawn(R"({"TestStage": {}, "WorldPanel": {}})");
    SceneObject* camera = Spawn(R"({"turn": [40, 90, 0], "Camera": {}})");
    SceneObject* probe =
        Spawn(R"({"BillboardWorldUIProbe": {"packageName": "Preload", "componentName": "SceneLoadingCom"}})");
    RunFrames();
    probe->SetPosition({4, 5, 6});
    RunFrames();
    const ui::Panel* widget = probe->Get<ZenkWorldUIProbe>()->ui();
    EXPECT_TRUE(Near(ui::WorldPanel::WorldPositionOf(*widget), {4, 5, 6}));
    EXPECT_TRUE(Near(widget->worldPose->rotation * kForward, camera->Forward()));
}

TEST(WorldUI, AProbeTakesItsItemFromAnEditorOnlyBeforeItPlays) {
    Spawn(R"({"TestStage": {}, "WorldPanel": {}})");
    auto* probe = Spawn(R"({"ZenkWorldUIProbe": {}})")->Get<ZenkWorldUIProbe>();
    probe->OnUpdateSource(std::vector<std::string>{"Preload", "", "SceneLoadingCom"});
    RunFrames();
    // The widget has been built by now, so the new source is ignored and both the widget and its
    // package name stay.
    probe->OnUpdateSource(std::vector<std::string>{"Other", "", "Other"});
    EXPECT_TRUE(probe->ui());
    EXPECT_EQ(probe->packageName, "Preload");
}

TEST(MousePressTimer, CountsFromTheFirstTouchInTheCorner) {
    auto* timer = Spawn(R"({"MousePressTimer": {}})")->Get<MousePressTimer>();
    RunSeconds(1);
    Input::Press({5, 5});
    RunSeconds(2);
    EXPECT_EQ(timer->timerText->text(), "2.0s");
    EXPECT_EQ(timer->timerText->box().end(), Vec2(ui::Stage::inst()->width() - 10, 60));
}

TEST(UnitConversion, FollowsTheScreenAndTheCamera) {
    EXPECT_EQ(UnitCvtUtil::Pix2DP(100), 100);
    // At 320 dots per inch a dp is two pixels, so 101 and 99 give 50.5 and 49.5, which are rounded
    // up to 51 and 50.
    EXPECT_EQ(UnitCvtUtil::Size2DP({101, 99}, 320), Vec2i(51, 50));
    Spawn(R"({"turn": [60, 90, 0], "Camera": {}})");
    // The camera is tilted by 60 degrees and turned by 90. The tilt is dropped and the short input
    // 0.2 is stretched to full length, which leaves the flat right direction.
    EXPECT_TRUE(Near(UnitCvtUtil::CamRelativeDirection(0, 0.2f), kRight));
    // No input has no direction, so it must give zero and not the result of dividing by a zero
    // length.
    EXPECT_TRUE(Near(UnitCvtUtil::CamRelativeDirection(0, 0), Vec3(0)));
    const Vec3 point = UITool::UIGlobalPosToWorldPos({100, 200}, 10);
    EXPECT_LT(glm::distance(UnitCvtUtil::WorldPos2UIGlobal(point), Vec2(100, 200)), 0.1f);
    EXPECT_EQ(BrUBBParser().Parse("a[br]b[/br]"), "a<br>b");
}

TEST(ParkUITool, ANewRateEndsTheRunningOne) {
    UITool::LoadUIPackage("Preload", true);
    ui::Node* bar = ui::Package::CreateObject("Preload", "SceneLoadingCom")->GetChild("imgProgress");
    ParkUITool::SetRate(bar, -1, true);
    RunFrames(5);
    EXPECT_THAT(bar->width(), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(bar->initialWidth())));
    ParkUITool::SetRate(bar, 1.5f, false);
    // The rate 1.5 gives no more than the full width. The wait matters, since an earlier animation
    // that still ran would pull the width down again.
    RunSeconds(1);
    EXPECT_EQ(bar->width(), bar->initialWidth());
}

TEST(ScrollInertia, GlidesOnAfterADragEvenAcrossAFrameWithoutTime) {
    auto* list = ui::New<ui::Panel>();
    list->SetSize({640, 1000});
    list->Apply("scroll", "vertical", ui::Package::Shared());
    auto* content = ui::New<ui::Panel>();
    content->SetSize({640, 9000});
    list->AddChild(content);
    ui::Stage::inst()->AddChild(list);
    const ScrollInertiaProxy inertia(list);

    Input::Press({200, 700});
    for (int step = 1; step <= 10; ++step) {
        // The sixth step takes no time although the finger still moves by 20, so a speed found by
        // dividing by the frame time must cope with zero.
        FrameLoop::Step(step == 6 ? 0 : Time::kDefaultDelta);
        Input::MoveTo({200, 700 - 20 * step});
    }
    Input::Release();
    RunFrames();
    const float released = list->scroller()->position().y;
    RunSeconds(10);
    const float stopped = list->scroller()->position().y;
    EXPECT_GT(stopped, released + 400);
    RunSeconds(1);
    EXPECT_EQ(list->scroller()->position().y, stopped);
}

ui::Shape* PadOnStage(Vec2 at, Vec2 size) {
    auto* pad = ui::New<ui::Shape>();
    pad->DrawRect(size, Color(1, 1, 1, 1));
    pad->SetPosition(at);
    ui::Stage::inst()->AddChild(pad);
    return pad;
}

// A finger that goes down at `from` and moves in `steps` even steps, one a frame, before it lifts.
void Swipe(Vec2 from, Vec2 by, int steps, float holdSeconds = 0) {
    Input::Press(from);
    RunFrames();
    for (int step = 1; step <= steps; ++step) {
        // The point is worked out from the start, not from the last point, so the final step lands
        // on the full distance. With zero steps the loop is skipped and nothing is divided.
        Input::MoveTo(from + by * (float(step) / steps));
        RunFrames();
    }
    RunSeconds(holdSeconds);
    Input::Release();
    RunFrames();
}

TEST(Gestures, AClickMustBeQuickAndShort) {
    ui::Shape* pad = PadOnStage({100, 100}, {200, 200});
    const Vec2 start = pad->LocalToGlobal({50, 60});
    // A move of 12 on both axes, about 17 in length, is still a click; 25 is too far and 0.4
    // seconds is too long.
    struct Case {
        Vec2 moveBy;
        float holdSeconds;
        bool clicks;
    } cases[] = {{{0, 0}, 0, true}, {{12, -12}, 0, true}, {{25, 0}, 0, false}, {{0, 0}, 0.4f, false}};
    for (const Case& c : cases) {
        std::optional<Vec2> clickedAt;
        AgileClickProxy proxy(pad, {nullptr, [&](Vec2 local) { clickedAt = local; }});
        Swipe(start, c.moveBy, c.moveBy == Vec2(0) ? 0 : 1, c.holdSeconds);
        ASSERT_EQ(clickedAt.has_value(), c.clicks) << c.moveBy.x << " " << c.holdSeconds;
        if (c.clicks) {
            // The click is reported where the finger lifts, not where it went down, and in the
            // pad's own coordinates.
            EXPECT_LT(glm::distance(*clickedAt, pad->GlobalToLocal(start + c.moveBy)), 0.01f);
        }
    }
}

TEST(Gestures, ADraggedNodeKeepsCoveringItsBorder) {
    ui::Shape* map = PadOnStage({0, 0}, {400, 400});
    std::vector<Vec2> reported;
    DragProxy drag(map, {nullptr, [&](Vec2 position) { reported.push_back(position); }});
    const Vec2 start = map->LocalToGlobal({200, 200});
    const float pixels = ui::Stage::inst()->pixelScale();
    Swipe(start, Vec2(-60, -30) * pixels, 3);
    EXPECT_TRUE(Near(Vec3(map->position(), 0), {-60, -30, 0}, 0.01f));
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), map->position());
    EXPECT_FALSE(drag.isDragging());

    // Twice as large about its centre, it reaches 200 units past its box on each side.
    map->SetScale(2);
    drag.UpdateDragBorder({{0, 0}, {300, 300}});
    // At position p the map covers p - 200 to p + 600 and must cover 0 to 300, so p stays between
    // -300 and 200. From -60 a push of 500 would reach 440, and it stops at 200.
    Swipe(map->LocalToGlobal({200, 200}), Vec2(500, 500) * pixels, 5);
    EXPECT_TRUE(Near(Vec3(map->position(), 0), {200, 200, 0}, 0.01f));
    Swipe(map->LocalToGlobal({200, 200}), Vec2(-900, -900) * pixels, 5);
    EXPECT_TRUE(Near(Vec3(map->position(), 0), {-300, -300, 0}, 0.01f));
}

TEST(Gestures, AFlickThrowsAListOnUnlessItIsAtAnEnd) {
    struct Case {
        float startY;
        Vec2 fingerMoves;
        bool flings;
    } cases[] = {{3000, {0, -300}, true}, {3000, {0, 300}, true}, {0, {0, 300}, false}, {3000, {300, -200}, false}};
    for (const Case& c : cases) {
        auto* list = ui::New<ui::Panel>();
        list->SetSize({640, 1000});
        list->Apply("scroll", "vertical", ui::Package::Shared());
        auto* content = ui::New<ui::Shape>();
        content->DrawRect({640, 9000}, Color(1, 1, 1, 1));
        list->AddChild(content);
        ui::Stage::inst()->AddChild(list);
        list->scroller()->SetPosition({0, c.startY});
        VListFinger finger;
        finger.InitGesture(list);
        // While the finger is down the list stays under it.
        const Vec2 grip = list->LocalToGlobal({320, 500});
        Input::Press(grip);
        RunFrames();
        Input::MoveTo(grip - Vec2(0, 40 * ui::Stage::inst()->pixelScale()));
        RunFrames();
        Input::MoveTo(grip);
        RunFrames();
        EXPECT_NEAR(list->scroller()->position().y, c.startY, 0.01f);
        Input::Release();
        RunFrames();

        Swipe(grip, c.fingerMoves, 6);
        EXPECT_EQ(finger.onInertia(), c.flings) << c.startY << " " << c.fingerMoves.x;
        const float released = list->scroller()->position().y;
        RunSeconds(VListFinger::CalDurSec() + 0.1f);
        EXPECT_FALSE(finger.onInertia());
        if (c.flings) {
            // A finger that goes up scrolls to larger values, so negating its move makes the
            // product positive for both directions: for -300 the position must have grown.
            EXPECT_GT((list->scroller()->position().y - released) * -c.fingerMoves.y, 0);
        }
        list->Dispose();
    }
}

TEST(UIFadeProxy, PopsInAndShrinksOutThenCallsBack) {
    ui::Shape* pad = PadOnStage({0, 0}, {100, 100});
    int arrived = 0;
    UIFadeProxy::FadeIn(pad, {nullptr, [&] { ++arrived; }});
    EXPECT_EQ(pad->scale(), Vec2(0));
    EXPECT_EQ(pad->alpha(), 0);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(pad->alpha(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(pad->scale(), UIFadeProxy::vecStand);
    EXPECT_EQ(arrived, 1);

    // This callback counts down, so zero at the end shows that it came once, after the one from
    // the way in.
    UIFadeProxy::FadeOut(pad, {nullptr, [&] { --arrived; }});
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(pad->alpha(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(pad->alpha(), 0);
    EXPECT_EQ(pad->scale(), Vec2(0));
    EXPECT_EQ(arrived, 0);
}

TEST(LoaderBaseHitTest, OnlyTheDrawnPixelsOfTheArtAreHit) {
    auto* loader = ui::New<ui::Loader>();
    loader->SetSize({200, 100});
    ui::Stage::inst()->AddChild(loader);
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(loader, loader->LocalToGlobal({100, 50})));
    loader->SetArt("gem");
    // The gem is fitted into the middle square; its corners are clear.
    const struct {
        Vec2 local;
        bool hit;
    } points[] = {{{100, 50}, true}, {{60, 45}, true}, {{20, 50}, false}, {{55, 5}, false}, {{250, 50}, false}};
    // In a box of 200 by 100 the square runs from 50 to 150 across. So 20 is inside the loader but
    // beside the art, (55, 5) falls in a clear corner, and 250 lies outside the loader.
    for (const auto& point : points) {
        EXPECT_EQ(LoaderBaseHitTest::HitTest(loader, loader->LocalToGlobal(point.local)), point.hit) << point.local.x;
    }
    loader->SetVisible(false);
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(loader, loader->LocalToGlobal({100, 50})));
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(nullptr, {}));
}

}  // namespace
}  // namespace quindle
