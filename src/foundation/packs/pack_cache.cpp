/*
 * Loads packs through the hook in EmbedABBridge and keeps them by name. When a load ends,
 * AddAb2Cache records the pack or the failure before the caller's callback runs, so the callback
 * can already ask Find or HasFailed. A load that is not silent also puts its name on the waiting
 * list, which decides when the cover comes down.
 */
#include "foundation/packs/pack_cache.h"

#include "engine/assets/files.h"
#include "foundation/base/list_extensions.h"

namespace quindle {

void PackCache::LoadPack(const std::string& packName, Action OnPackLoaded, bool silence) {
    if (Find(packName)) {
        OnPackLoaded();
        return;
    }
    if (!silence) ApplyLoadingWindow(packName);
    const auto onComplete = [this, OnPackLoaded](const std::string& path, const std::shared_ptr<AssetPack>& pack) {
        AddAb2Cache(path, pack);
        OnPackLoaded();
    };
    EmbedABBridge::AsyncLoad(std::string(ROOT_EMBED_ASSETS_IN_STREAMING) + packName, {this, onComplete});
}

void PackCache::UnloadPack(const std::string& name, bool unloadAllLoadedObjects) {
    // The pack is unloaded even if others still share the pointer, which is why AddAb2Cache asks
    // IsLoaded before it caches one.
    if (const auto cached = _cacheAb.extract(name)) cached.mapped()->Unload(unloadAllLoadedObjects);
}

bool PackCache::CanLoad(const std::string& packName) {
    const MaybeBytes bytes = ReadFile(Assets::Folder() / ROOT_EMBED_ASSETS_IN_STREAMING / packName);
    try {
        return bytes && AssetPack(*bytes).IsLoaded();
    } catch (const ContentError&) {
        // A pack that throws ContentError while it is opened gets the same answer as a missing
        // file.
        return false;
    }
}

AssetPack* PackCache::Find(const std::string& packName) const {
    const auto cached = _cacheAb.find(packName);
    return cached == _cacheAb.end() ? nullptr : cached->second.get();
}

void PackCache::AddAb2Cache(std::string_view path, const std::shared_ptr<AssetPack>& pack) {
    // "EmbedAssets/park" becomes "park", the name under which LoadPack and Find look; the path has
    // to begin with the root.
    const std::string packName(path.substr(ROOT_EMBED_ASSETS_IN_STREAMING.size()));
    // An earlier caller of the same load may have unloaded the pack again.
    if (pack && pack->IsLoaded()) _cacheAb[packName] = pack;
    // A pack that arrived but was unloaded since is not cached, yet does not count as failed.
    if (pack) {
        _failedPacks.erase(packName);
    } else {
        _failedPacks.insert(packName);
    }
    CloseLoadingWindow(packName);
}

void PackCache::ApplyLoadingWindow(const std::string& packName) {
    AddSole(_lstWaitingPack, packName);
    EmbedABBridge::OnABLoadBegin();
}

void PackCache::CloseLoadingWindow(const std::string& packName) {
    RemoveSole(_lstWaitingPack, packName);
    // With two packs behind the cover, the first to end leaves the other's name here and the cover
    // stays up.
    if (_lstWaitingPack.empty()) EmbedABBridge::OnABLoadEnd();
}

}  // namespace quindle
