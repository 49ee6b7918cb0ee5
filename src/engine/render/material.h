// How surfaces are shaded. A material is an asset shared by everything that uses it, so changing one changes them all;
// a PropertyBlock changes a single model. docs/rendering.md lists the properties.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace quindle {

// A property's name, looked up once. Any name converts to one.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    auto operator<=>(const PropertyId&) const = default;

private:
    int _index = -1;
};

// Named shader values. One that was never set reads as zero.
class PropertyBlock {
public:
    bool Has(PropertyId id) const { return _values.contains(id); }
    std::optional<Vec4> Find(PropertyId id) const;

    Vec4 GetVector(PropertyId id) const { return Find(id).value_or(Vec4(0)); }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    void SetVector(PropertyId id, Vec4 value) { _values[id] = value; }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, const Color& color) { SetVector(id, color.rgba()); }

private:
    std::map<PropertyId, Vec4> _values;
};

// The values that every material can see.
class ShaderGlobals : public PropertyBlock {
public:
    static ShaderGlobals* inst();

    AssetRef<Texture> GetTexture(PropertyId id) const;
    void SetTexture(PropertyId id, AssetRef<Texture> texture) { _textures[id] = std::move(texture); }

private:
    std::map<PropertyId, AssetRef<Texture>> _textures;
};

enum class Shading { Toon, Unlit, Water };
ENUM_NAMES(Shading, Toon, Unlit, Water);

class Material : public Asset, public PropertyBlock {
public:
    // The global values that swell a model: its surface is pushed away from a centre, most strongly near it.
    struct Bulge {
        PropertyId center, radius, ratio;
    };

    Material();
    static AssetRef<Material> Load(const AssetData& data);

    // The property "_Color", which multiplies the model's own colours.
    Color color() const;
    void SetColor(const Color& color);
    using PropertyBlock::SetColor;

    Shading shading = Shading::Toon;
    AssetRef<Texture> texture;
    bool transparent = false;
    bool twoSided = false;
    // How much distance fades it. Below 1 it stays in view beyond the haze, as clouds and far mountains should.
    float haze = 1;
    // Trimmings are left out beyond this many metres, where nobody would miss them.
    float range = INFINITY;
    std::optional<Bulge> bulge;
};

}  // namespace quindle
