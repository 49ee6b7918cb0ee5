// Plants the woods of the island: a jittered grid over every part of the region map that is not free land.
#include "cook/kitchen.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "game/businesses/island/region_map.h"

namespace quindle::cook {
namespace {

constexpr int kFreeLand = 0;

struct Land {
    void Describe(Fields& fields) { FIELDS(map, colors, center, size, spacing, margin); }

    std::string map;
    std::vector<Color> colors;
    Vec3 center, size;
    float spacing = 3;
    // How far a trunk stays inside its own region, so that its crown does not hide the land next to it.
    float margin = 1;
};

bool IsWellInside(const RegionMap& map, Vec3 position, float margin) {
    return std::ranges::all_of(std::array{kRight, -kRight, kForward, -kForward}, [&](Vec3 side) {
        return map.PixelAt(position + side * margin) == map.PixelAt(position);
    });
}

// The result is a template that holds the map for the game's look-ups and the positions for its trees.
void CookLand(const Source& source, Kitchen& kitchen) {
    const auto land = FromJson<Land>(Json::Parse(source.text));
    Require(land.spacing >= 1, "trees need a spacing of 1 or more");
    std::vector<Color32> colors;
    for (const Color& color : land.colors) colors.push_back(Color32::From(color));
    const Bounds area = Bounds::Around(land.center, land.size / 2.0f);
    const RegionMap map(Image::Decode(kitchen.SourceNamed(land.map).text), colors, area);

    RandomStream chance;
    std::vector<Vec3> positions;
    std::vector<int> regions;
    for (float z = area.min.z; z < area.max.z; z += land.spacing) {
        for (float x = area.min.x; x < area.max.x; x += land.spacing) {
            const Vec2 jitter = chance.InDisc() * land.spacing * 0.35f;
            const Vec3 position(x + jitter.x, 0, z + jitter.y);
            const int region = map.ExactRegion(map.PixelAt(position));
            if (region <= kFreeLand || !IsWellInside(map, position, land.margin)) continue;
            positions.push_back(position);
            regions.push_back(region);
        }
    }

    const Json plane = Json::Record({{"center", ToJson(land.center)}, {"size", ToJson(land.size)}, {"enabled", false}});
    const Json lookup = Json::Record({{"regionTexture", land.map}, {"regionColors", ToJson(land.colors)}});
    const Json woods = Json::Record({{"cachedPositions", ToJson(positions)}, {"regionIds", ToJson(regions)}});
    kitchen.Output(
        source.name,
        Json::Record({{"BoxCollider", plane}, {"RegionQuerySystem", lookup}, {"IslandTreeManager", woods}}).Dump());
}
REGISTER_COOKER("island/land.json", CookLand);

}  // namespace
}  // namespace quindle::cook
