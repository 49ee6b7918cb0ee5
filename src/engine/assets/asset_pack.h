// A pack of assets that is loaded and unloaded as one. While it is loaded, Assets finds its files by path as well.
// Its holders own it; dropping the last of them unloads it and leaves what was made from it.
#pragma once

#include <typeindex>

#include "engine/assets/archive.h"
#include "engine/assets/assets.h"
#include "engine/core/delegate.h"

namespace quindle {

class AssetPack {
public:
    // The file of a pack that lists the paths of its assets "0", "1" and so on.
    static constexpr std::string_view kIndexFile = "@index";

    // Null, with a warning, when the bytes are not a whole pack.
    static std::shared_ptr<AssetPack> FromBytes(std::string bytes);
    // Throws ContentError instead.
    explicit AssetPack(std::string bytes);
    AssetPack(const AssetPack&) = delete;
    ~AssetPack();

    // With destroyInstances, the objects made from its templates are destroyed too.
    void Unload(bool destroyInstances);
    bool IsLoaded() const { return _archive != nullptr; }
    int AssetCount() const { return static_cast<int>(_index.size()); }

    // The asset named by its index as text; null when there is none or it is not a T.
    template <class T>
    AssetRef<T> Load(std::string_view name) {
        try {
            return Assets::Require<T>(PathOf(name));
        } catch (const ContentError& error) {
            Log::Warning("Asset {} of a pack: {}", name, error.what());
            return nullptr;
        }
    }

private:
    friend class AssetLibrary;

    const std::string& PathOf(std::string_view name) const;

    std::unique_ptr<Archive> _archive;
    std::vector<std::string> _index;
    std::map<std::pair<std::string, std::type_index>, AssetRef<Asset>> _loaded;
};

namespace Assets {

// Replaces the built-in resources with a pack's bytes: for the cook, and for tests that bring their own content.
void UseBuiltIn(std::string packBytes);
// Raised with (user, path) whenever one asset asks for another as it loads. The cook sorts files into packs by it.
inline Delegate<void(const std::string&, const std::string&)> onDependency;

}  // namespace Assets
}  // namespace quindle
