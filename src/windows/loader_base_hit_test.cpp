#include "windows/loader_base_hit_test.h"

#include <unordered_map>

#include "engine/render/color32.h"
#include "engine/render/image.h"
#include "toolkit/package.h"

namespace quindle {
namespace {

// Anything more than this counts as drawn.
constexpr float kLeastInk = 1e-10f;
// The art is looked at no finer than this many pixels along its longer side, which is plenty for a finger.
constexpr float kPicturePixels = 256;

const Image& PictureOf(const ui::Art& art) {
    static std::unordered_map<std::string, Image> pictures;
    auto found = pictures.find(art.key);
    if (found == pictures.end()) {
        const float scale = kPicturePixels / std::max(art.size.x, art.size.y);
        const Vec2i size = glm::max(Vec2i(glm::round(art.size * scale)), Vec2i(1));
        found = pictures.emplace(art.key, Image::Decode(art.svg, size)).first;
    }
    return found->second;
}

// Where the art is drawn in the loader, as the painter fits it.
ui::Rect ContentBounds(const ui::ArtLook& look, Vec2 box) {
    if (look.fit == ui::ArtFit::Stretch || look.slice) return {Vec2(0), box};
    const Vec2 ratio = box / look.art->size;
    const float scale = look.fit == ui::ArtFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 size = look.art->size * scale;
    return {(box - size) * 0.5f, size};
}

}  // namespace

bool LoaderBaseHitTest::HitTest(const ui::Loader* loader, Vec2 posGlobal) {
    if (!loader || !loader->isShown() || !loader->artLook().art) return false;
    const ui::ArtLook& look = loader->artLook();
    const ui::Rect content = ContentBounds(look, loader->size());
    const Vec2 local = loader->GlobalToLocal(posGlobal);
    // A cover fit draws only what lies inside the box.
    if (!content.Contains(local) || !ui::Rect{Vec2(0), loader->size()}.Contains(local)) return false;

    const Image& picture = PictureOf(*look.art);
    Vec2 share = (local - content.position) / content.size;
    if (look.flipped) share.x = 1 - share.x;
    // Pictures run top down, as the interface does.
    const Vec2i pixel =
        glm::min(Vec2i(share * Vec2(picture.width, picture.height)), Vec2i(picture.width - 1, picture.height - 1));
    const Color ink = picture.At(pixel.x, pixel.y).ToColor();
    return ink.r * ink.r + ink.g * ink.g + ink.b * ink.b + ink.a * ink.a >= kLeastInk;
}

}  // namespace quindle
