/*
 * Turns a ground position into a pixel, and a pixel into a region id. The id comes from a hash
 * lookup for an exact colour, or from a scan of the colour list when a tolerance is allowed.
 */
#include "game/businesses/island/region_map.h"

namespace quindle {
namespace {

// With 100 pixels over 0 to 10, 2.5 gives pixel 25. The far edge gives 100, which the clamp brings
// back to 99.
int PixelIndex(float min, float max, float coordinate, int pixels) {
    return std::clamp(static_cast<int>(InverseLerp(min, max, coordinate) * pixels), 0, pixels - 1);
}

}  // namespace

RegionMap::RegionMap(Image picture, std::vector<Color32> colors, const Bounds& bounds)
    : _cachedPixels(std::move(picture)), _colors(std::move(colors)), _planeBounds(bounds) {
    // emplace keeps the first entry, so a repeated colour stays with its lowest id.
    for (size_t id = 0; id < _colors.size(); ++id) _colorToRegionId.emplace(Key(_colors[id]), id);
}

Color32 RegionMap::PixelAt(Vec3 position) const {
    const int column = PixelIndex(_planeBounds.min.x, _planeBounds.max.x, position.x, _cachedPixels.width);
    const int rowFromBottom = PixelIndex(_planeBounds.min.z, _planeBounds.max.z, position.z, _cachedPixels.height);
    // Rows are stored from the top: in a picture 100 high, row 0 from the bottom is row 99.
    return _cachedPixels.At(column, _cachedPixels.height - 1 - rowFromBottom);
}

int RegionMap::ExactRegion(Color32 pixel) const {
    const auto found = _colorToRegionId.find(Key(pixel));
    return found == _colorToRegionId.end() ? kNoRegion : found->second;
}

int RegionMap::NearRegion(Color32 pixel, int tolerance) const {
    const auto found = std::ranges::find_if(_colors, [&](Color32 color) { return IsNear(color, pixel, tolerance); });
    return found == _colors.end() ? kNoRegion : static_cast<int>(found - _colors.begin());
}

bool RegionMap::IsNear(Color32 a, Color32 b, int tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

}  // namespace quindle
