// Cooked content by path, such as "models/park/palm": first from the loaded packs, then from the built-in resources.
// An asset is read once and shared. A kind of asset derives from Asset and has
// `static AssetRef<T> Load(const AssetData&)`, which throws ContentError on bad data.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace quindle {

template <class T>
using AssetRef = std::shared_ptr<T>;

struct AssetData {
    std::string path;
    std::string bytes;

    Json ParseJson() const { return Json::Parse(bytes); }
};

class Asset {
public:
    virtual ~Asset() = default;
    // Its pack is unloaded together with everything made from it.
    virtual void DestroyInstances() {}

    // Empty for one that was made by code.
    std::string path;
};

struct TextAsset : Asset {
    std::string text;

    static AssetRef<TextAsset> Load(const AssetData& data);
};

struct JsonAsset : Asset {
    Json json;

    static AssetRef<JsonAsset> Load(const AssetData& data);
};

namespace Assets {

// Opens the built-in resources of a cooked folder. Throws ContentError when they are missing or damaged.
void Open(const std::filesystem::path& folder);
// Where the cooked files lie: packs are "EmbedAssets/" + name below it.
const std::filesystem::path& Folder();

bool Exists(std::string_view path);
// The built-in paths that begin so, sorted.
std::vector<std::string> List(std::string_view prefix);
// The bytes, not kept. Throws ContentError.
std::string Read(std::string_view path);

using Loader = AssetRef<Asset> (*)(const AssetData&);
AssetRef<Asset> Require(std::string_view path, const std::type_info& kind, Loader loader);

// Throws ContentError: for readers of other content.
template <class T>
AssetRef<T> Require(std::string_view path) {
    return std::static_pointer_cast<T>(
        Require(path, typeid(T), [](const AssetData& data) -> AssetRef<Asset> { return T::Load(data); }));
}

// Logs an error and gives null when the asset is missing or bad.
template <class T>
AssetRef<T> Load(std::string_view path) {
    AssetRef<T> asset;
    Guarded("Loading an asset", [&] { asset = Require<T>(path); });
    return asset;
}

}  // namespace Assets

// An asset field is its path. A record in place of the path is read as the asset's own text.
template <std::derived_from<Asset> T>
struct FieldType<AssetRef<T>> {
    static void Read(AssetRef<T>& asset, const Json& json, const ReadContext&) {
        if (json.IsRecord()) {
            asset = T::Load({"", json.Dump()});
        } else {
            asset = json.IsNull() ? nullptr : Assets::Require<T>(json.AsString());
        }
    }
    static Json Write(const AssetRef<T>& asset) { return asset ? Json(asset->path) : Json(); }
};

}  // namespace quindle
