// A picture whose flat colours say which region each point of the ground lies in. The game asks it where the avatar may
// walk, and the cook where to plant trees.
#pragma once

#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace quindle {

class RegionMap {
public:
    static constexpr int kNoRegion = -1;

    // A colour's index is its region's id. The picture's top row lies at the far (+z) edge of the bounds.
    RegionMap(Image picture, std::vector<Color32> colors, const Bounds& bounds);

    // Beyond the bounds, the nearest border pixel.
    Color32 PixelAt(Vec3 position) const;
    int ExactRegion(Color32 pixel) const;
    // The lowest id whose colour is within the tolerance in every channel.
    int NearRegion(Color32 pixel, int tolerance) const;

    const Image& picture() const { return _cachedPixels; }
    const Bounds& bounds() const { return _planeBounds; }
    size_t distinctColors() const { return _colorToRegionId.size(); }

    static bool IsNear(Color32 a, Color32 b, int tolerance);
    static std::uint32_t Key(Color32 color) { return color.r << 24 | color.g << 16 | color.b << 8 | color.a; }

private:
    Image _cachedPixels;
    std::vector<Color32> _colors;
    std::unordered_map<std::uint32_t, int> _colorToRegionId;
    Bounds _planeBounds;
};

}  // namespace quindle
