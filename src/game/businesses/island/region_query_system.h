// Answers which region of the island a world position lies in. Its map covers the box collider on the same object.
#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/businesses/island/region_map.h"

namespace quindle {

class RegionQuerySystem : public Component {
public:
    struct ColorCount {
        Color32 color;
        int pixels = 0;
    };

    void Describe(Fields& fields) override;
    void OnStart() override;

    bool IsInitialized() const { return _map.has_value(); }
    // -1 when the position is in no region, and before the start.
    int QueryRegionId(Vec3 position) const;
    std::optional<std::vector<int>> QueryRegionIds(std::span<const Vec3> positions) const;

    int GetRegionCount() const { return static_cast<int>(regionColors.size()); }
    Color32 GetRegionColor(int id) const;
    Bounds GetPlaneBounds() const { return _map ? _map->bounds() : Bounds(); }
    Vec3 TextureUVToWorld(float u, float v) const;
    // The colours of the map that count as the region, for finding smudged borders.
    std::vector<ColorCount> GetRegionColorDistribution(int id) const;

    void SetColorTolerance(int tolerance);
    void ToggleColorTolerance(bool on);

    AssetRef<Texture> regionTexture;
    // By region id.
    std::vector<Color> regionColors;
    int colorTolerance = 10;
    bool useColorTolerance = true;
    bool enableDebugMode = false;

private:
    bool ValidateConfiguration();
    void ReportStart() const;
    bool WarnUnlessInitialized() const;

    std::optional<RegionMap> _map;
};

}  // namespace quindle
