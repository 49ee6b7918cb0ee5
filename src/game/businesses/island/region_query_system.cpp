/*
 * Builds a RegionMap at the start from the region texture, the region colours and the bounds of
 * the object's box collider, then answers queries from it. If the setup fails, the map stays empty
 * and a query returns its "nothing" value. The tolerance is not part of the map but is passed in
 * with each query, so changing it takes effect at once and needs no rebuild.
 */
#include "game/businesses/island/region_query_system.h"

#include "engine/physics/collider.h"

namespace quindle {
namespace {

std::string Text(Color32 color) {
    return fmt::format("RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
std::string Text(Vec3 point) {
    return ToJson(point).Dump();
}

}  // namespace

REGISTER_COMPONENT(RegionQuerySystem);

void RegionQuerySystem::Describe(Fields& fields) {
    FIELDS(regionTexture, regionColors, colorTolerance, useColorTolerance, enableDebugMode);
}

// The validation must come first, because the steps after it use the texture and its pixels
// without checking them again.
void RegionQuerySystem::OnStart() {
    if (!ValidateConfiguration()) return Log::Error("[RegionQuerySystem] 系统配置验证失败");
    const BoxCollider* plane = object()->Get<BoxCollider>();
    if (!plane) return Log::Error("[RegionQuerySystem] 未找到BoxCollider组件");

    std::vector<Color32> colors;
    for (int id = 0; id < GetRegionCount(); ++id) colors.push_back(GetRegionColor(id));
    _map.emplace(regionTexture->image(), colors, plane->bounds());
    for (int id = 0; id < GetRegionCount(); ++id) {
        // The map keeps the lowest id for a repeated colour. If ids 1 and 4 share one, looking up
        // the colour of 4 returns 1, so 4 is reported here, and no query will ever answer 4.
        if (_map->ExactRegion(colors[id]) == id) continue;
        Log::Warning("[RegionQuerySystem] 检测到重复的区域颜色: {} (区域ID: {})", Text(colors[id]), id);
    }
    if (enableDebugMode) ReportStart();
}

// Reports only the first fault found. The order matters, as the texture must be known to exist
// before its pixels are looked at. A negative tolerance is no fault: it is set to 0 and the setup
// goes on.
bool RegionQuerySystem::ValidateConfiguration() {
    const char* fault = !regionTexture                          ? "区域纹理未设置"
                        : regionTexture->image().pixels.empty() ? "区域纹理必须设置为可读取 (Read/Write Enabled)"
                        : regionColors.empty()                  ? "区域颜色数组未设置"
                                                                : nullptr;
    if (fault) {
        Log::Error("[RegionQuerySystem] {}", fault);
    } else if (colorTolerance < 0) {
        colorTolerance = 0;
        Log::Warning("[RegionQuerySystem] 颜色容差不能为负数，已重置为0");
    }
    return !fault;
}

void RegionQuerySystem::ReportStart() const {
    const Image& picture = _map->picture();
    Log::Info("[RegionQuerySystem] 纹理数据已缓存: {}x{}", picture.width, picture.height);
    Log::Info("[RegionQuerySystem] 颜色映射表构建完成，包含 {} 个映射", _map->distinctColors());
    Log::Info("[RegionQuerySystem] 系统初始化完成");
    Log::Info("  - 纹理尺寸: {}x{}", picture.width, picture.height);
    Log::Info("  - 区域数量: {}", GetRegionCount());
    Log::Info("  - 平面范围: {} - {}", Text(_map->bounds().min), Text(_map->bounds().max));
    Log::Info("  - 颜色容差: {}", useColorTolerance ? std::to_string(colorTolerance) : "禁用");
}

bool RegionQuerySystem::WarnUnlessInitialized() const {
    if (!_map) Log::Warning("[RegionQuerySystem] 系统未初始化");
    return IsInitialized();
}

int RegionQuerySystem::QueryRegionId(Vec3 position) const {
    if (!WarnUnlessInitialized()) return RegionMap::kNoRegion;
    const Color32 pixel = _map->PixelAt(position);
    const int exact = _map->ExactRegion(pixel);
    // The exact match goes first, so a pixel with the very colour of region 3 stays in 3 even if
    // region 1 is within the tolerance. With tolerance 5, a pixel of red 203 still matches a
    // region of red 200 if its other channels are as near; red 206 does not.
    const int id = exact < 0 && useColorTolerance ? _map->NearRegion(pixel, colorTolerance) : exact;
    if (!enableDebugMode) return id;

    if (exact >= 0) {
        Log::Info("[RegionQuerySystem] 坐标 {} 属于区域 {} (精确匹配)", Text(position), id);
    } else if (id >= 0) {
        Log::Info("[RegionQuerySystem] 坐标 {} 属于区域 {} (容差匹配，像素颜色: {})", Text(position), id, Text(pixel));
    } else {
        Log::Info("[RegionQuerySystem] 坐标 {} 不属于任何已定义区域，像素颜色: {}", Text(position), Text(pixel));
    }
    return id;
}

// An empty result means that there is no map yet; an empty list of positions gives an empty list
// of ids.
std::optional<std::vector<int>> RegionQuerySystem::QueryRegionIds(std::span<const Vec3> positions) const {
    if (!WarnUnlessInitialized()) return std::nullopt;
    std::vector<int> ids;
    for (const Vec3& position : positions) ids.push_back(QueryRegionId(position));
    return ids;
}

// An id outside the list gives transparent black rather than an error.
Color32 RegionQuerySystem::GetRegionColor(int id) const {
    return id >= 0 && id < GetRegionCount() ? Color32::From(regionColors[id]) : Color32{0, 0, 0, 0};
}

// u runs along x and v along z, from the low edge of the bounds to the high one: with x from -50
// to 50, u = 0.25 gives -25. The height is that of the middle of the collider. Without a map the
// result is the zero vector.
Vec3 RegionQuerySystem::TextureUVToWorld(float u, float v) const {
    if (!WarnUnlessInitialized()) return {};
    const Bounds& plane = _map->bounds();
    return {Lerp(plane.min.x, plane.max.x, u), plane.center().y, Lerp(plane.min.z, plane.max.z, v)};
}

// Counts, for each distinct colour close enough to the region's own, the pixels that have it. It
// compares with this region alone, so with the tolerance on it can include pixels that a query
// would give to another region. With the tolerance off, only the exact colour counts.
std::vector<RegionQuerySystem::ColorCount> RegionQuerySystem::GetRegionColorDistribution(int id) const {
    std::vector<ColorCount> counts;
    if (!_map || id < 0 || id >= GetRegionCount()) return counts;
    const Color32 wanted = GetRegionColor(id);
    for (const Color32 pixel : _map->picture().pixels) {
        if (!RegionMap::IsNear(pixel, wanted, useColorTolerance ? colorTolerance : 0)) continue;
        const auto known = std::ranges::find(counts, pixel, &ColorCount::color);
        // A colour met for the first time gets its own entry, and the same increment then counts
        // this pixel in it.
        ++(known == counts.end() ? counts.emplace_back(ColorCount{pixel}) : *known).pixels;
    }
    return counts;
}

// A negative value becomes 0, as in ValidateConfiguration.
void RegionQuerySystem::SetColorTolerance(int tolerance) {
    colorTolerance = std::max(tolerance, 0);
    if (enableDebugMode) Log::Info("[RegionQuerySystem] 颜色容差已设置为: {}", colorTolerance);
}

// While this is off, the tolerance keeps its value but is not used: a pixel that matches no colour
// exactly belongs to no region.
void RegionQuerySystem::ToggleColorTolerance(bool on) {
    useColorTolerance = on;
    if (enableDebugMode) Log::Info("[RegionQuerySystem] 颜色容差功能已{}", on ? "启用" : "禁用");
}

}  // namespace quindle
