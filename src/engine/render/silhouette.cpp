/*
 * Draws shadow shapes on the CPU into the alpha of small images. Of projects a section's triangles
 * onto the ground, picks a pixel size to suit their extent, fills them and blurs the result; Round
 * computes a soft disc directly. Both leave a clear rim and report origin and pixel size, which
 * map pixels back to ground units.
 */
#include "engine/render/silhouette.h"

namespace quindle {
namespace {

constexpr float kFinestPixel = 0.05f;
constexpr float kUsualPixel = 0.11f;
constexpr float kFewestPixels = 24, kMostPixels = 220;
constexpr int kBlurPasses = 2;
// Room for the blur, and an empty rim so that neighbours in the atlas do not bleed in.
constexpr int kMargin = kBlurPasses + 2;

// Fills the pixels whose centres lie inside. With the corners sorted by y, each row runs between
// the long edge a-c and whichever short edge it crosses. Nothing is clipped, so the corners must
// lie within the image.
void FillTriangle(Image& image, Vec2 a, Vec2 b, Vec2 c) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const auto crossing = [](Vec2 from, Vec2 to, float y) { return Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)); };
    // From y 1.2 to 2.6 this takes rows 1 and 2, with centres 1.5 and 2.5. A triangle without
    // height gets no rows, so crossing never divides by zero.
    for (int row = static_cast<int>(std::ceil(a.y - 0.5f)); row + 0.5f < c.y; ++row) {
        const float y = row + 0.5f;
        const float one = crossing(a, c, y), other = y < b.y ? crossing(a, b, y) : crossing(b, c, y);
        const int first = static_cast<int>(std::ceil(std::min(one, other) - 0.5f));
        for (int column = first; column + 0.5f < std::max(one, other); ++column) image.At(column, row).a = 255;
    }
}

// One pass of a three-pixel box, along the rows (step 1) or the columns (step = width).
void Blur(Image& image, size_t step) {
    // A copy, or each pixel would average neighbours that this pass has already blurred.
    const std::vector<Color32> before = image.pixels;
    for (size_t i = step; i + step < before.size(); ++i) {
        image.pixels[i].a = static_cast<uint8_t>((before[i - step].a + before[i].a + before[i + step].a) / 3);
    }
}

}  // namespace

Silhouette Silhouette::Of(const Mesh& mesh, const MeshSection& section, float heading, Vec2 slant) {
    const glm::mat3 turn = glm::mat3_cast(AngleAxis(heading, kUp));
    std::vector<Vec2> points;
    Vec2 min(INFINITY), max(-INFINITY);
    for (const uint32_t index : std::span(mesh.indices()).subspan(section.firstIndex, section.shadowIndexCount)) {
        const Vec3 point = turn * (mesh.vertices()[index].position - section.bounds.center());
        points.push_back(Vec2(point.x, point.z) + slant * point.y);
        min = glm::min(min, points.back());
        max = glm::max(max, points.back());
    }

    Silhouette silhouette;
    const float longest = std::max(max.x - min.x, max.y - min.y);
    // An extent of 11 keeps the usual 0.11 and gives 100 pixels; 44 is limited to 220 pixels of
    // 0.2. An extent of 0.6 would need 0.025 for 24 pixels, but the finest size wins and it gets
    // 12.
    const float pixel = std::max(std::clamp(kUsualPixel, longest / kMostPixels, longest / kFewestPixels), kFinestPixel);
    const Vec2i size = Vec2i(glm::ceil((max - min) / pixel)) + 2 * kMargin;
    silhouette.pixelSize = pixel;
    silhouette.origin = min - kMargin * pixel;
    silhouette.image = Image(size.x, size.y);
    for (Vec2& point : points) point = (point - silhouette.origin) / pixel;
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        FillTriangle(silhouette.image, points[i], points[i + 1], points[i + 2]);
    // Coarse pixels are soft enough with less.
    for (int pass = 0; pass < (pixel > kUsualPixel ? 1 : kBlurPasses); ++pass) {
        Blur(silhouette.image, 1);
        Blur(silhouette.image, size.x);
    }
    return silhouette;
}

Silhouette Silhouette::Round() {
    constexpr int kPixels = 24;
    // Alpha is full up to 0.55 and gone at 1.15. The outermost pixel centres lie at about 1.2, so
    // the rim stays empty.
    constexpr float kReach = 1.25f, kSolidUpTo = 0.55f, kGoneAt = 1.15f;
    Silhouette disc{Image(kPixels, kPixels), Vec2(-kReach), 2 * kReach / kPixels};
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const float distance = glm::length(disc.origin + (Vec2(x, y) + 0.5f) * disc.pixelSize);
            disc.image.At(x, y).a = static_cast<uint8_t>(255 * (1 - glm::smoothstep(kSolidUpTo, kGoneAt, distance)));
        }
    }
    return disc;
}

}  // namespace quindle
