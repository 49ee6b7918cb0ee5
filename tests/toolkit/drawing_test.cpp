/*
 * Draws small layouts and scenes and checks the colour of chosen pixels in the captured picture.
 * Each test builds its content, runs frames, calls Renderer::DrawFrame and then Display::Capture,
 * in that order, because a capture shows what was drawn last. ColorAt turns a pixel into a word,
 * so the layouts use pure red, green and blue to tell their parts apart. Layout sizes are in units
 * and ColorAt takes pixels: 640 units across are 540 pixels, a factor of 0.84375.
 */
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "test_layouts.h"
#include "toolkit/world_panel.h"

namespace quindle::ui {
namespace {

// "red", "green" or "blue" where the picture is purely that, this many pixels from its centre.
std::string ColorAt(const quindle::Image& picture, int x, int y) {
    const Color32 pixel = picture.At(picture.width / 2 + x, picture.height / 2 + y);
    // A channel must exceed 240 to give its name, which leaves less than 30 for the other two
    // together. So (255, 10, 5) is red, while (255, 128, 0) sums to 383 and is mixed, as are white
    // and the soft rim of a shape.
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
    // The picture is drawn and captured without a display context.
    EXPECT_FALSE(Display::hasContext());
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);
    const quindle::Image picture = Display::Capture();
    // The bar fills three quarters clockwise from the top, so its upper left quarter stays blue,
    // and (75, 75) lies outside its rounded corner. The clip is a circle of 42 pixels round (0,
    // -253): (38, -215) is 54 pixels from its centre and so cut away. The gap reaches 42 pixels
    // from (0, 253), which leaves green at 60.
    const std::tuple<int, int, const char*> expected[] = {
        {30, -30, "red"},   {-30, 30, "red"},    {-30, -30, "blue"}, {75, 75, "blue"},   {0, -253, "green"},
        {38, -215, "blue"}, {100, -253, "blue"}, {0, 253, "blue"},   {60, 253, "green"}, {0, 313, "green"}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(ColorAt(picture, x, y), color) << x << ", " << y;
}

TEST(Drawing, SlicedArtKeepsItsEdgesAndAModelIsDrawnInItsBox) {
    // A 30-unit square with a red edge 10 wide round a blue middle.
    const char* frame = R"(<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 30'>)"
                        R"(<rect width='30' height='30' fill='#ff0000'/><rect x='10' y='10' width='10' height='10' )"
                        R"(fill='#0000ff'/></svg>)";
    LoadLayouts(std::string(R"({"art": {"frame": ")") + frame + R"("}, "items": {"Screen": {"size": "screen",
        "children": [{"fill": "#00ff00"}, {"art": "frame", "slice": 10, "size": 300, "at": [0, -300]},
        {"name": "ball", "model": "models/effects/ball", "size": 200, "at": [0, 250]}]}}})");
    Panel* screen = Package::CreateObject("Test", "Screen");
    Stage::inst()->AddChild(screen);
    screen->FillParent();
    RunFrames();
    Renderer::DrawFrame();
    const quindle::Image picture = Display::Capture();
    // 300 units are 253 pixels: the edge stays 10 units (8 pixels) wide, where stretching would make it 84, and the
    // middle takes none of its colour.
    const float pixels = Stage::inst()->pixelScale();
    // 150 units, half the square, become 126 pixels, and its centre lies 253 pixels above the
    // middle of the picture.
    const int edge = static_cast<int>(150 * pixels);
    const int top = static_cast<int>(-300 * pixels);
    // Inset 20 is the one that tells slicing from stretching: it lies past a 10-unit edge, but a
    // stretched edge would be 100 units wide and still red there.
    for (const auto& [inset, color] : {std::pair{5, "red"}, std::pair{20, "blue"}, std::pair{140, "blue"}}) {
        const int in = static_cast<int>(inset * pixels);
        EXPECT_EQ(ColorAt(picture, -edge + in, top), color) << inset;
        // Counts upwards from the lower edge, since top is the height of the square's centre.
        EXPECT_EQ(ColorAt(picture, 0, top + edge - in), color) << inset;
    }

    const int ball = static_cast<int>(250 * pixels);
    // Whatever the ball's own colours are, it must cover the green. Hiding it has to bring the
    // green back at the same pixel, which proves that the ball was what covered it.
    EXPECT_NE(ColorAt(picture, 0, ball), "green");
    screen->GetChild("ball")->SetVisible(false);
    RunFrames();
    Renderer::DrawFrame();
    EXPECT_EQ(ColorAt(Display::Capture(), 0, ball), "green");
}

TEST(Drawing, AnOutlineRingsTheLettersInItsOwnColour) {
    int redPixels[2] = {};
    for (const bool outlined : {false, true}) {
        const std::string outline = outlined ? R"(, "outline": [8, "#ff0000"])" : "";
        ShowScreen(R"("children": [{"fill": "#00ff00"}, {"text": "HI", "font": 200, "color": "#0000ff",
            "size": [400, 300], "wrap": false, "translate": false)" +
                   outline + "}]");
        RunFrames();
        Renderer::DrawFrame();
        const quindle::Image picture = Display::Capture();
        for (int y = -120; y < 120; ++y) {
            // Both bools serve as numbers: outlined picks the counter and each red pixel adds 1.
            // The scanned 320 x 240 pixels lie inside the text's box of about 337 x 253.
            for (int x = -160; x < 160; ++x) redPixels[outlined] += ColorAt(picture, x, y) == "red";
        }
        // The next pass loads a package of the same name and must not find this pass's screen
        // still on the stage.
        Package::Remove("Test");
        Stage::inst()->DisposeChildren();
    }
    EXPECT_EQ(redPixels[0], 0);
    EXPECT_GT(redPixels[1], 1000);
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
    // The sign is placed by its centre, so its top right corner is at (-500 + 200, -100 - 200) =
    // (-300, -300), with z 200. At 100 units to one world unit, with y turned upwards and the
    // panel at x 5, that is (2, 3, 2).
    EXPECT_TRUE(quindle::Near(WorldPanel::WorldPositionOf(*sign->GetChild("mark")), {2, 3, 2}));

    sign->worldPose = WorldPose{{0, 0, 5}};
    RunFrames();
    Renderer::DrawFrame();
    // The mark fills the upper right quarter. Seen mirrored or upside down, it would leave this
    // pixel blue and turn one of the next two red.
    EXPECT_EQ(ColorAt(Display::Capture(), 20, -20), "red");
    EXPECT_EQ(ColorAt(Display::Capture(), -20, -20), "blue");
    EXPECT_EQ(ColorAt(Display::Capture(), 20, 20), "blue");

    // The ball stands at the origin, between the camera at z -10 and the sign at z 5, so it hides
    // the mark until the sign is put on top.
    Spawn(R"({"scale": 3, "Model": "models/effects/ball"})");
    Renderer::DrawFrame();
    EXPECT_EQ(ColorAt(Display::Capture(), 20, -20), "mixed");
    sign->Apply("onTop", true, Package::Shared());
    Renderer::DrawFrame();
    EXPECT_EQ(ColorAt(Display::Capture(), 20, -20), "red");
}

}  // namespace
}  // namespace quindle::ui
