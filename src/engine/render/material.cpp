/*
 * Turns property names into small integer keys, keeps shader values under those keys, and reads
 * materials from JSON. A name is entered once in a table that lasts as long as the program, so
 * later lookups of values compare integers rather than text. A material is itself a block of such
 * values, and its main colour is one entry among them.
 */
#include "engine/render/material.h"

namespace quindle {
namespace {

Color ToColor(Vec4 value) {
    return {value.r, value.g, value.b, value.a};
}

PropertyId MainColor() {
    static const PropertyId kId("_Color");
    return kId;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> known;
    auto entry = known.find(name);
    // The index is the table's size before the insertion: the first name gets 0, the second 1. It
    // depends on the order in which names turn up, so it means nothing outside this run.
    if (entry == known.end()) entry = known.emplace(name, static_cast<int>(known.size())).first;
    _index = entry->second;
}

std::optional<Vec4> PropertyBlock::Find(PropertyId id) const {
    const auto entry = _values.find(id);
    return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    return ToColor(GetVector(id));
}

ShaderGlobals* ShaderGlobals::inst() {
    static auto* globals = new ShaderGlobals;
    return globals;
}

AssetRef<Texture> ShaderGlobals::GetTexture(PropertyId id) const {
    const auto entry = _textures.find(id);
    return entry == _textures.end() ? nullptr : entry->second;
}

Material::Material() {
    // A value that was never set reads as zero, so the main colour needs an entry from the start.
    SetColor(Color());
}

AssetRef<Material> Material::Load(const AssetData& data) {
    const Json json = data.ParseJson();
    json.AllowOnly({"shading", "color", "colors", "texture", "transparent", "twoSided", "haze", "range", "bulge"});

    auto material = std::make_shared<Material>();
    if (json.Has("shading")) material->shading = FromJson<Shading>(json["shading"]);
    if (json.Has("color")) material->SetColor(Color::FromJson(json["color"]));
    if (const Json* colors = json.Find("colors")) {
        // Runs after "color", so an entry named "_Color" here replaces that one.
        for (const auto& [name, color] : colors->members()) material->SetColor(name, Color::FromJson(color));
    }
    material->texture = FromJson<AssetRef<Texture>>(json["texture"]);
    material->transparent = json.Get("transparent", false);
    material->twoSided = json.Get("twoSided", false);
    material->haze = json.Get("haze", 1.0f);
    material->range = json.Get("range", material->range);
    if (const Json* bulge = json.Find("bulge")) {
        bulge->AllowOnly({"center", "radius", "ratio"});
        material->bulge = {(*bulge)["center"].AsString(), (*bulge)["radius"].AsString(), (*bulge)["ratio"].AsString()};
    }
    return material;
}

Color Material::color() const {
    return GetColor(MainColor());
}

void Material::SetColor(const Color& color) {
    SetColor(MainColor(), color);
}

}  // namespace quindle
