/*
 * Finds assets by path across the loaded packs, and builds each one at most once per pack and kind
 * while it stays loaded. A pack enters the shared AssetLibrary when it is constructed and leaves
 * it in Unload; the functions in Assets forward to that library. Require finds the pack, looks in
 * its _loaded map and otherwise runs the kind's loader, which may call Require again for other
 * assets. _loading is the stack of these nested loads.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_pack.h"
#include "engine/assets/files.h"
#include "engine/core/color.h"

namespace quindle {

// The loaded packs, and the loads that are under way.
class AssetLibrary {
public:
    // Never destructed: packs held by other statics leave it at exit.
    static AssetLibrary& Get() {
        static auto* library = new AssetLibrary;
        return *library;
    }

    AssetPack* PackWith(std::string_view path) const {
        // The built-in copy first: it outlives every pack.
        if (builtIn && builtIn->_archive->Has(path)) return builtIn.get();
        // Among the other packs, the one loaded first wins when several hold the path.
        const auto found = std::ranges::find_if(packs, [path](AssetPack* pack) { return pack->_archive->Has(path); });
        return found == packs.end() ? nullptr : *found;
    }

    std::vector<std::string> List(std::string_view prefix) const {
        return builtIn ? builtIn->_archive->List(prefix) : std::vector<std::string>();
    }

    std::string Read(const std::string& path) { return Use(path)._archive->Read(path); }

    AssetRef<Asset> Require(const std::string& path, std::type_index kind, Assets::Loader loader) {
        // Use comes before the lookup in _loaded, so a dependency is raised even when the asset is
        // already there.
        AssetPack& pack = Use(path);
        if (const auto known = pack._loaded.find({path, kind}); known != pack._loaded.end()) return known->second;
        // A file being read as one kind may ask for itself as another: the count is then 1 and
        // passes. One that keeps asking for itself is stopped at the third nested load, when the
        // count is 2.
        if (std::ranges::count(_loading, path) > kMaxSelfUse) throw ContentError("\"{}\" contains itself", path);

        _loading.push_back(path);
        // Pops the path however the load ends, so an exception leaves the stack as it was.
        const std::unique_ptr<AssetLibrary, void (*)(AssetLibrary*)> finish(
            this, [](AssetLibrary* library) { library->_loading.pop_back(); });
        AssetRef<Asset> asset = At(path, [&] { return loader({path, pack._archive->Read(path)}); });
        asset->path = path;
        // Kept only after the loader succeeds; a failed load is tried afresh next time.
        return pack._loaded[{path, kind}] = asset;
    }

    std::filesystem::path folder;
    std::unique_ptr<AssetPack> builtIn;
    // Not owned. The built-in pack is in here as well, since its constructor adds it like the
    // others.
    std::vector<AssetPack*> packs;

private:
    // A file may be read as another kind while it loads.
    static constexpr int kMaxSelfUse = 1;

    AssetPack& Use(const std::string& path) {
        AssetPack* pack = PackWith(path);
        if (!pack) throw ContentError("no asset \"{}\"", path);
        if (!_loading.empty()) Assets::onDependency(_loading.back(), path);
        return *pack;
    }

    std::vector<std::string> _loading;
};

AssetRef<TextAsset> TextAsset::Load(const AssetData& data) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = data.bytes;
    return asset;
}

AssetRef<JsonAsset> JsonAsset::Load(const AssetData& data) {
    auto asset = std::make_shared<JsonAsset>();
    asset->json = data.ParseJson();
    return asset;
}

std::shared_ptr<AssetPack> AssetPack::FromBytes(std::string bytes) {
    try {
        return std::make_shared<AssetPack>(std::move(bytes));
    } catch (const ContentError& error) {
        Log::Warning("An asset pack cannot be read: {}", error.what());
        return nullptr;
    }
}

AssetPack::AssetPack(std::string bytes) : _archive(std::make_unique<Archive>(std::move(bytes))) {
    if (_archive->Has(kIndexFile)) _index = FromJson<std::vector<std::string>>(Json::Parse(_archive->Read(kIndexFile)));
    // Comes last: if a line above throws, the destructor does not run and could not take the
    // pointer out again.
    AssetLibrary::Get().packs.push_back(this);
}

AssetPack::~AssetPack() {
    Unload(false);
}

void AssetPack::Unload(bool destroyInstances) {
    // Leaves the library before the archive goes, because PackWith uses the archive of every pack
    // in the list. A second Unload finds nothing left to do.
    std::erase(AssetLibrary::Get().packs, this);
    _archive.reset();
    _index.clear();
    // The map is emptied first, so code run by DestroyInstances does not meet it half cleared.
    // Assets that others still hold outlive this loop.
    for (const auto& [key, asset] : std::exchange(_loaded, {})) {
        if (destroyInstances) asset->DestroyInstances();
    }
}

const std::string& AssetPack::PathOf(std::string_view name) const {
    for (size_t i = 0; i < _index.size(); ++i) {
        // The text must match exactly: \"1\" finds the second path, \"01\" finds none.
        if (name == std::to_string(i)) return _index[i];
    }
    throw ContentError("there is none");
}

namespace Assets {

void Open(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "resources.pak";
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw ContentError("{} is missing", file.string());
    At(file.string(), [&] { UseBuiltIn(std::move(*bytes)); });
    // Set only once the pack has opened, so a failure above keeps the former folder.
    AssetLibrary::Get().folder = folder;
}

void UseBuiltIn(std::string packBytes) {
    // The new pack is complete before it replaces the old one; bytes that cannot be read leave the
    // old one in place. The palette is looked up afterwards, so that the new pack is searched
    // first.
    AssetLibrary::Get().builtIn = std::make_unique<AssetPack>(std::move(packBytes));
    if (Exists("palette")) Color::SetPalette(Json::Parse(Read("palette")));
}

const std::filesystem::path& Folder() {
    return AssetLibrary::Get().folder;
}
bool Exists(std::string_view path) {
    return AssetLibrary::Get().PackWith(path) != nullptr;
}
std::vector<std::string> List(std::string_view prefix) {
    return AssetLibrary::Get().List(prefix);
}
std::string Read(std::string_view path) {
    return AssetLibrary::Get().Read(std::string(path));
}

AssetRef<Asset> Require(std::string_view path, const std::type_info& kind, Loader loader) {
    return AssetLibrary::Get().Require(std::string(path), kind, loader);
}

}  // namespace Assets
}  // namespace quindle
