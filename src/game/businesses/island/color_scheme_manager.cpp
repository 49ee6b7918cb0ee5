/*
 * Writes a scheme's colours into the materials of seven groups and into the sky. At the start it
 * fills an empty scheme list with the built-in ones, finds out which colour properties the
 * materials have, and applies the current scheme. One table, kGroups, ties each material list to
 * its colour in a scheme, and the applying, detecting and checking code all walk it. The sky
 * belongs to no group and is handled apart.
 */
#include "game/businesses/island/color_scheme_manager.h"

namespace quindle {
namespace {

// The two member pointers let one loop serve every group: one picks the list out of the manager,
// the other the colour out of a scheme.
struct Group {
    std::vector<MaterialReference> ColorSchemeManager::*materials;
    Color ColorScheme::*color;
    std::string_view logName;
};

// The order matters beyond this table: kLandGroups holds indices into it, and each built-in scheme
// lists its colours by it. An entry that is moved or inserted needs the same change in both.
constexpr Group kGroups[] = {
    {&ColorSchemeManager::oceanMaterials, &ColorScheme::oceanColor, "海水"},
    {&ColorSchemeManager::beachMaterials, &ColorScheme::beachColor, "沙滩"},
    {&ColorSchemeManager::grassMaterials, &ColorScheme::grassColor, "草地"},
    {&ColorSchemeManager::mountainMaterials, &ColorScheme::mountainColor, "山峰"},
    {&ColorSchemeManager::buildingMainMaterials, &ColorScheme::buildingMainColor, "建筑主体"},
    {&ColorSchemeManager::buildingAccentMaterials, &ColorScheme::buildingAccentColor, "建筑装饰"},
    {&ColorSchemeManager::vehicleMaterials, &ColorScheme::vehicleColor, "载具"},
};
// Grass, beach, then the rest.
constexpr int kLandGroups[] = {2, 1, 3, 4, 5, 6};

struct BuiltInScheme {
    const char* name;
    std::uint32_t sky;
    // In the order of kGroups.
    std::uint32_t colors[std::size(kGroups)];
};

// In the first row the third colour, 0x6B8E23, becomes grassColor, because kGroups[2] is the
// grass. These rows are used only when the component has no schemes of its own.
constexpr BuiltInScheme kBuiltInSchemes[] = {
    {"热带天堂 (Toon优化)", 0x87CEEB, {0x008B8B, 0xC29F70, 0x6B8E23, 0x696969, 0xF5F5DC, 0xB22222, 0xC71585}},
    {"地中海风情 (Toon优化)", 0xB0E0E6, {0x36648B, 0xDEB887, 0x556B2F, 0x708090, 0xF8F8FF, 0x228B22, 0xFF4500}},
    {"梦幻糖果 (Toon优化)", 0xFFB6C1, {0x20B2AA, 0xF0E68C, 0x90EE90, 0xBA55D3, 0xF0FFFF, 0xFF8C00, 0xFF1493}},
    {"日落黄昏", 0xFFA07A, {0x5F9EA0, 0xF5E6D3, 0x8FBC8F, 0x696969, 0xFFF8DC, 0xCD853F, 0xFF6347}},
    {"清新薄荷", 0xE0FFFF, {0x48D1CC, 0xF0E68C, 0x00FA9A, 0x778899, 0xF5FFFA, 0x20B2AA, 0xFF1493}},
    {"温暖岛屿(Toon优化)", 0xFFE4B5, {0x20B2AA, 0xDEB887, 0x7CFC00, 0xA0522D, 0xF5F5DC, 0xB22222, 0xDC143C}},
};

// The three tones that a toon material gets for one type. The type is the key that
// ApplyWarmIslandStyle searches for, and it must match exactly.
struct WarmStyle {
    std::string_view type;
    std::uint32_t main, highlight, shadow;
};

constexpr WarmStyle kWarmStyles[] = {
    {"ocean", 0x20B2AA, 0x7FFFD4, 0x008B8B},    {"beach", 0xDEB887, 0xFFF8DC, 0xD2B48C},
    {"grass", 0x7CFC00, 0xADFF2F, 0x6B8E23},    {"mountain", 0xA0522D, 0xDEB887, 0x8B4513},
    {"building", 0xF5F5DC, 0xFFFAF0, 0xF0E68C}, {"accent", 0xB22222, 0xFF6347, 0x8B0000},
    {"vehicle", 0xDC143C, 0xFF6347, 0xB22222},
};
// How far an unknown type's colour moves towards white for the highlight and towards black for the
// shadow. A channel of 0.5 becomes 0.65 and 0.35.
constexpr float kToneStep = 0.3f;

// ColorPropertiesOf keeps this order, so where just one name is taken, the earlier one wins.
constexpr std::string_view kColorProperties[] = {"_Color",     "_BaseColor", "_MainColor",   "_Tint",
                                                 "_HColor",    "_SColor",    "_DepthColor",  "_EmissionColor",
                                                 "_SpecColor", "_RimColor",  "_OutlineColor"};
// In order of preference: ApplySky sets the first one that the material has and leaves the others
// alone.
constexpr std::string_view kSkyProperties[] = {"_Tint", "_SkyTint", "_Color", "_TopColor"};

std::vector<std::string_view> ColorPropertiesOf(const Material& material) {
    std::vector<std::string_view> present;
    std::ranges::copy_if(kColorProperties, std::back_inserter(present), [&](auto name) { return material.Has(name); });
    return present;
}

std::string_view ShaderName(const Material& material) {
    return NamesOf(material.shading).NameOf(static_cast<int>(material.shading));
}

}  // namespace

REGISTER_COMPONENT(ColorSchemeManager);

void ColorScheme::Describe(Fields& fields) {
    FIELDS(schemeName, skyboxColor, oceanColor, beachColor, grassColor, mountainColor, buildingMainColor,
           buildingAccentColor, vehicleColor);
}

void ColorSchemeManager::Describe(Fields& fields) {
    FIELDS(skyboxCamera, skyboxMaterial, oceanMaterials, beachMaterials, grassMaterials, mountainMaterials,
           buildingMainMaterials, buildingAccentMaterials, vehicleMaterials, colorSchemes, currentSchemeIndex,
           enableDebugLog, autoDetectProperties);
}

// The order of the steps counts. The schemes must exist before one is applied, since an index
// outside the list does nothing, and detection must come first because applying writes to the
// property names it chooses.
void ColorSchemeManager::OnStart() {
    if (colorSchemes.empty()) {
        for (const BuiltInScheme& builtIn : kBuiltInSchemes) {
            ColorScheme& scheme = colorSchemes.emplace_back(ColorScheme{builtIn.name, Color::Hex(builtIn.sky)});
            for (size_t i = 0; i < std::size(kGroups); ++i) scheme.*kGroups[i].color = Color::Hex(builtIn.colors[i]);
        }
    }
    if (autoDetectProperties) ForceDetectAllProperties();
    ApplyColorScheme(currentSchemeIndex);
}

void ColorSchemeManager::StepScheme(int step) {
    const int count = static_cast<int>(colorSchemes.size());
    // Adding the count keeps the left side of % from going negative: with six schemes, a step back
    // from 0 gives (0 - 1 + 6) % 6 = 5. The check for an empty list also prevents a division by
    // zero.
    if (count > 0) ApplyColorScheme((currentSchemeIndex + step + count) % count);
}

// The groups are painted in the order of kGroups, so a material that is listed in two of them
// under the same property ends with the later group's colour. References without a material are
// passed over.
void ColorSchemeManager::ApplyColorScheme(int index) {
    if (index < 0 || index >= std::ssize(colorSchemes)) return;
    currentSchemeIndex = index;
    const ColorScheme& scheme = colorSchemes[index];
    ApplySky(scheme.skyboxColor);
    for (const Group& group : kGroups) {
        for (const MaterialReference& reference : this->*group.materials) {
            if (reference.material) ApplyToMaterial(reference, scheme.*group.color, group.logName);
        }
    }
    Log::Info("✅ 应用配色方案: {}", scheme.schemeName);
}

// The camera and the material are independent: the background colour is set even if there is no
// sky material, or if the material has none of the known properties.
void ColorSchemeManager::ApplySky(const Color& color) {
    if (skyboxCamera) skyboxCamera->backgroundColor = color;
    if (!skyboxMaterial) return;
    const auto property = std::ranges::find_if(kSkyProperties, [this](auto name) { return skyboxMaterial->Has(name); });
    if (property == std::end(kSkyProperties)) return;
    skyboxMaterial->SetColor(*property, color);
    if (enableDebugLog) Log::Info("设置天空盒 {} = {}", *property, color.ToJson().Dump());
}

// Sets every named property that the material has, not just the first. One hit is enough to count
// as success; the names that were missing are then reported only with enableDebugLog on.
void ColorSchemeManager::ApplyToMaterial(const MaterialReference& reference, const Color& color,
                                         std::string_view group) const {
    Material& material = *reference.material;
    std::vector<std::string> successes, failures;
    for (const std::string& name : reference.colorPropertyNames) {
        if (material.Has(name)) {
            material.SetColor(name, color);
            successes.push_back(name);
        } else {
            failures.push_back(name + "(属性不存在)");
        }
    }

    const std::string subject = fmt::format("{}材质 {}", group, material.path);
    if (enableDebugLog && !successes.empty()) Log::Info("✅ {}: 成功设置 {}", subject, fmt::join(successes, ", "));
    if (enableDebugLog && !failures.empty())
        Log::Warning("⚠️ {}: 失败属性 {}", subject, fmt::join(failures, ", "));
    // From here on nothing could be set, an empty name list included. This error is logged whether
    // or not enableDebugLog is on, along with the names that would have worked.
    if (!successes.empty()) return;
    Log::Error("❌ {}: 所有颜色属性设置失败！", subject);
    const auto available = ColorPropertiesOf(material);
    if (!available.empty()) Log::Info("💡 建议使用这些属性: {}", fmt::join(available, ", "));
}

// Changes only the property names in the references, not the colours of the materials, so a scheme
// has to be applied afterwards to show the result.
void ColorSchemeManager::ForceDetectAllProperties() {
    Log::Info("=== 自动检测材质属性 ===");
    for (const Group& group : kGroups) {
        for (MaterialReference& reference : this->*group.materials) {
            if (!reference.material) continue;
            const Material& material = *reference.material;
            Log::Info("--- 检测 {} 材质: {} ---", group.logName, material.path);
            Log::Info("Shader: {}", ShaderName(material));
            const auto available = ColorPropertiesOf(material);
            if (available.empty()) {
                Log::Warning("材质 {} 未找到任何颜色属性！", material.path);
                // The reference keeps its names. Going on would call front() on an empty list.
                continue;
            }
            Log::Info("发现颜色属性: {}", fmt::join(available, ", "));
            // The candidates begin with "_Color" and "_BaseColor", so the first is the preferred one.
            if (reference.colorPropertyNames == MaterialReference().colorPropertyNames) {
                // A list that differs from the default counts as chosen by hand and is kept. A
                // default one on a material with just "_BaseColor" and "_RimColor" becomes
                // "_BaseColor"; if the material has "_Color", the list stays as it was.
                reference.colorPropertyNames = {std::string(available.front())};
            }
        }
    }
}

// Looks through the land groups, which leave out the ocean, for materials with "LandColor" in
// their path, and logs what each has and what it is set to use. The write test puts the old colour
// back, so the material ends as it began.
void ColorSchemeManager::DebugLandColorMaterial() {
    Log::Info("=== 专门检查LandColor材质 ===");
    for (const int index : kLandGroups) {
        for (const MaterialReference& reference : this->*kGroups[index].materials) {
            if (!reference.material || reference.material->path.find("LandColor") == std::string::npos) continue;
            Material& material = *reference.material;
            const auto available = ColorPropertiesOf(material);
            Log::Info("找到 LandColor 在 {} 分组中", kGroups[index].logName);
            Log::Info("Shader: {}", ShaderName(material));
            Log::Info("可用颜色属性: {}", fmt::join(available, ", "));
            Log::Info("当前配置属性: {}", fmt::join(reference.colorPropertyNames, ", "));
            if (available.empty()) continue;
            // Must be read before the red is written, or there would be nothing to restore.
            const Color former = material.GetColor(available.front());
            material.SetColor(available.front(), Color::Hex(0xFF0000));
            Log::Info("测试设置 {} 为红色，原色: {}", available.front(), former.ToJson().Dump());
            material.SetColor(available.front(), former);
        }
    }
}

// A material that is not toon shaded takes the given colour and ignores the type. A toon material
// of a known type does the reverse: "grass" gets 0x7CFC00 with highlight 0xADFF2F and shadow
// 0x6B8E23, whatever colour is passed. Highlight and shadow are set only where the material has
// those properties.
void ColorSchemeManager::ApplyWarmIslandStyle(Material& material, const Color& color, std::string_view type) {
    if (material.shading != Shading::Toon) return material.SetColor(color);
    const auto style = std::ranges::find(kWarmStyles, type, &WarmStyle::type);
    const bool isKnown = style != std::end(kWarmStyles);
    material.SetColor(isKnown ? Color::Hex(style->main) : color);
    if (material.Has("_HColor")) {
        material.SetColor("_HColor", isKnown ? Color::Hex(style->highlight) : Lerp(color, Color(), kToneStep));
    }
    if (material.Has("_SColor")) {
        material.SetColor("_SColor", isKnown ? Color::Hex(style->shadow) : Lerp(color, Color::Hex(0), kToneStep));
    }
}

// Only a ContentError is turned into the default colour; any other exception reaches the caller.
Color ColorSchemeManager::HexToColor(std::string_view hex) {
    try {
        return Color::Parse(hex);
    } catch (const ContentError&) {
        return {};
    }
}

}  // namespace quindle
