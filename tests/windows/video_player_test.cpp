/*
 * A clip of two pictures is played in a layout made for the test, and the result is judged from
 * the pixels of the drawn screen. The first picture is red and the second blue, so the colour at a
 * point tells whether the clip runs, loops or stands still.
 */
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "toolkit/test_layouts.h"
#include "windows/ui_video_player.h"

namespace quindle {
namespace {

std::string Square(const char* color) {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
        "<rect width='10' height='10' fill='{}'/></svg>",
        color);
}

// "red", "blue" or "other" at a global point.
std::string ShownAt(Vec2 point) {
    // Drawing first makes the capture show what has changed since the last frame.
    Renderer::DrawFrame();
    const quindle::Image picture = Display::Capture();
    const Color32 pixel = picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    if (pixel.r > 240 && pixel.g + pixel.b < 20) return "red";
    if (pixel.b > 240 && pixel.r + pixel.g < 20) return "blue";
    return "other";
}

TEST(Video, AClipLoopsInsideItsHolderUntilStoppedAndGoesWithIt) {
    ui::LoadLayouts(
        R"({"items": {"Player": {"size": [300, 150], "children": [{"name": "imgVideo", "size": "fill"}]}}})",
        R"({"Player": {"id": "vid", "loader": "imgVideo"}})");
    ui::ClassFactory::Register<UIVideoPlayer>("ui://testvid");
    auto* player = dynamic_cast<UIVideoPlayer*>(ui::Package::CreateObject("Test", "Player"));
    ASSERT_TRUE(player && player->imgVideo);
    ui::Stage::inst()->AddChild(player);
    player->SetPosition({100, 200});
    UseContent({{"videos/flag/0.svg", Square("#ff0000")}, {"videos/flag/1.svg", Square("#0000ff")}});

    const Vec2 middle = player->LocalToGlobal({150, 75});
    // The square picture fills the middle 150 of the 300 units, from 75 to 225, so a point at 20
    // shows no video.
    const Vec2 side = player->LocalToGlobal({20, 75});
    player->PlayVideo("videos/flag");
    const Texture* texture = player->wrapper().texture();
    ASSERT_TRUE(texture);
    // Whole pixels of the screen.
    EXPECT_EQ(texture->width(), static_cast<int>(std::round(300 * ui::Stage::inst()->pixelScale())));
    EXPECT_EQ(ShownAt(middle), "red");
    EXPECT_EQ(ShownAt(side), "other");
    RunSeconds(0.1f);
    EXPECT_EQ(ShownAt(middle), "blue");
    RunSeconds(0.07f);
    EXPECT_EQ(ShownAt(middle), "red");

    player->Stop();
    RunSeconds(0.1f);
    // Stopping keeps the picture instead of clearing it; a clip that still ran would have turned
    // blue by now.
    EXPECT_EQ(ShownAt(middle), "red");
    player->PlayVideo("videos/flag");
    EXPECT_EQ(player->wrapper().texture(), texture);

    player->wrapper().FollowHolderSize(true);
    player->SetSize({200, 200});
    EXPECT_NE(player->wrapper().texture(), texture);
    // The new size brought a new texture, and the loader must be showing that one while the clip
    // plays on.
    EXPECT_EQ(player->imgVideo->texture(), player->wrapper().texture());
    EXPECT_TRUE(player->wrapper().player()->isPlaying());

    LogCapture log;
    player->PlayVideo("videos/none");
    EXPECT_EQ(log.Count("No pictures for the video videos/none"), 1);
    // This reference does not keep the loader alive; it turns empty once the loader is gone.
    const Ref<ui::Loader> loader = player->imgVideo;
    player->Dispose();
    RunFrames();
    EXPECT_FALSE(loader);
}

}  // namespace
}  // namespace quindle
