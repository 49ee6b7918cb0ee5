#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "test_layouts.h"
#include "toolkit/world_panel.h"

namespace quindle::ui {
namespace {

// "red", "green" or "blue" where the picture is purely that, this many pixels from its centre.
std::string ColorAt(const quindle::Image& picture, int x, int y) {
    const Color32 pixel = picture.At(picture.width / 2 + x, picture.height / 2 + y);
    if (pixel.r + pixel.g + pixel.b > 270) return "mixed";
    return pixel.r > 240 ? "red" : pixel.g > 240 ? "green" : pixel.b > 240 ? "blue" : "mixed";
}

TEST(Drawing, FillsMasksAndHolesAreCutInOneDrawCall) {
    ShowScreen(R"("children": [{"fill": "#0000ff"},
        {"fill": "#ff0000", "radius": 99, "size": 200, "bar": "clockwise", "amount": 0.75},
        {"clip": 50, "size": 100, "at": [0, -300], "children": [{"fill": "#00ff00", "size": 400}]},
        {"hole": "gap", "size": 200, "at": [0, 300], "children": [{"fill": "#00ff00"}, {"name": "gap", "size": 100}]},
        {"item": "VideoButton", "anchor": "top"}])");
    RunFrames();
    EXPECT_FALSE(Display::hasContext());
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);
    const quindle::Image picture = Display::Capture();
    const std::tuple<int, int, const char*> expected[] = {
        {30, -30, "red"},   {-30, 30, "red"},    {-30, -30, "blue"}, {75, 75, "blue"},   {0, -253, "green"},
        {38, -215, "blue"}, {100, -253, "blue"}, {0, 253, "blue"},   {60, 253, "green"}, {0, 313, "green"}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(ColorAt(picture, x, y), color) << x << ", " << y;
}

TEST(Drawing, AWorldPanelShowsItsChildrenUprightAndBehindModelsUnlessOnTop) {
    LoadLayouts(R"({"items": {"Sign": {"size": 400, "origin": "center", "children": [
        {"fill": "#0000ff"}, {"name": "mark", "fill": "#ff0000", "anchor": "top-right", "size": "50%"}]}}})");
    Spawn(R"({"at": [0, 0, -10], "Camera": {}})");
    WorldPanel* panel = Spawn(R"({"at": [5, 0, 0], "WorldPanel": {}})")->Get<WorldPanel>();
    Panel* sign = Package::CreateObject("Test", "Sign");
    panel->ui()->AddChild(sign);
    sign->SetPosition({-500, -100});
    sign->z = 200;
    EXPECT_TRUE(quindle::Near(WorldPanel::WorldPositionOf(*sign->GetChild("mark")), {2, 3, 2}));

    sign->worldPose = WorldPose{{0, 0, 5}};
    RunFrames();
    Renderer::DrawFrame();
    EXPECT_EQ(ColorAt(Display::Capture(), 20, -20), "red");
    EXPECT_EQ(ColorAt(Display::Capture(), -20, -20), "blue");
    EXPECT_EQ(ColorAt(Display::Capture(), 20, 20), "blue");

    Spawn(R"({"scale": 3, "Model": "models/effects/ball"})");
    Renderer::DrawFrame();
    EXPECT_EQ(ColorAt(Display::Capture(), 20, -20), "mixed");
    sign->Apply("onTop", true, Package::Shared());
    Renderer::DrawFrame();
    EXPECT_EQ(ColorAt(Display::Capture(), 20, -20), "red");
}

}  // namespace
}  // namespace quindle::ui
