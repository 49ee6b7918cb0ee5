/*
 * Stateless conversions: lengths scale by a density or interface ratio, heights are flipped
 * against the display, and joystick axes are turned by a camera's heading.
 */
#include "windows/unit_cvt_util.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "foundation/base/vector_extensions.h"
#include "toolkit/stage.h"

namespace quindle {

float UnitCvtUtil::ScreenDpi() {
    return Display::dpi().value_or(STANDARD_DPI);
}

int UnitCvtUtil::Pix2DP(float pix, float dpi) {
    // At 320 dpi, 101 pixels make 50.5, cut to 50; Size2DP adds a half first and gets 51.
    return static_cast<int>(pix * STANDARD_DPI / dpi);
}

Vec2i UnitCvtUtil::Size2DP(Vec2 sizeInPix, float dpi) {
    return Vec2i(sizeInPix * STANDARD_DPI / dpi + 0.5f);
}

Vec2 UnitCvtUtil::UISize2ActualPix(Vec2 size) {
    return size * ui::Stage::inst()->pixelScale();
}

Vec2 UnitCvtUtil::WorldPos2UIGlobal(Vec3 worldPos) {
    // Without a main camera this gives (0, display height), the flipped screen origin, not zero.
    return ScreenPos2Native(Camera::main() ? Vec2(Camera::main()->WorldToScreen(worldPos)) : Vec2(0));
}

Vec2 UnitCvtUtil::ScreenPos2Native(Vec2 pos) {
    return {pos.x, Display::size().y - pos.y};
}

Vec3 UnitCvtUtil::CamRelativeDirection(float horizontal, float vertical, const Camera* cam) {
    if (!cam) cam = Camera::main();
    if (!cam) return Vec3(0);
    return Normalized(Flat(cam->object()->Forward()) * vertical + Flat(cam->object()->Right()) * horizontal);
}

}  // namespace quindle
