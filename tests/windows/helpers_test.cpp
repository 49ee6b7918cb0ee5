#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/test_world.h"
#include "toolkit/package.h"
#include "toolkit/scroller.h"
#include "toolkit/stage.h"
#include "windows/br_ubb_parser.h"
#include "windows/debug_components.h"
#include "windows/park_ui_tool.h"
#include "windows/scroll_inertia_proxy.h"
#include "windows/ui_tool.h"
#include "windows/unit_cvt_util.h"
#include "windows/world_ui_probe.h"
#include "windows/world_ui_stage.h"

namespace quindle {
namespace {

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
    early->Destroy();
    probe->SetPosition({2, 1, 3});
    stage->SetActive(true);

    const auto& widgets = stage->Get<ui::WorldPanel>()->ui()->children();
    ASSERT_EQ(widgets.size(), 1u);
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
    EXPECT_EQ(UnitCvtUtil::Size2DP({101, 99}, 320), Vec2i(51, 50));
    Spawn(R"({"turn": [60, 90, 0], "Camera": {}})");
    EXPECT_TRUE(Near(UnitCvtUtil::CamRelativeDirection(0, 0.2f), kRight));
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

}  // namespace
}  // namespace quindle
