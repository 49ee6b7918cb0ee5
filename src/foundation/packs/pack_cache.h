// The loaded packs of one family, by name. Each class of hub has one, which lives as long as the app. It reaches the
// loader and the loading cover only through the hooks of EmbedABBridge, which start-up installs.
#pragma once

#include "foundation/packs/async_ab_loader.h"

namespace quindle {

struct EmbedABBridge {
    using AsyncLoadAbInStreamingAsset = Callback<void(const std::string& path, calleeStrAB2Void onComplete)>;

    // Show and hide the loading cover.
    static inline Action OnABLoadBegin;
    static inline Action OnABLoadEnd;
    static inline AsyncLoadAbInStreamingAsset AsyncLoad;
};

class PackCache : public Object {
public:
    static constexpr std::string_view ROOT_EMBED_ASSETS_IN_STREAMING = "EmbedAssets/";

    // Calls back at once for a cached pack, and otherwise when its load has ended, whether or not a pack arrived.
    void LoadPack(const std::string& packName, Action OnPackLoaded, bool silence);
    void UnloadPack(const std::string& name, bool unloadAllLoadedObjects);
    // Null when it is not cached.
    AssetPack* Find(const std::string& packName) const;
    // Whether its last load ended with no pack.
    bool HasFailed(const std::string& packName) const { return _failedPacks.contains(packName); }
    // Whether the pack's file in the cooked folder opens as a pack, as a load would open it; nothing is logged or kept.
    static bool CanLoad(const std::string& packName);

private:
    void AddAb2Cache(std::string_view path, const std::shared_ptr<AssetPack>& pack);
    void ApplyLoadingWindow(const std::string& packName);
    void CloseLoadingWindow(const std::string& packName);

    std::map<std::string, std::shared_ptr<AssetPack>> _cacheAb;
    std::set<std::string> _failedPacks;
    // The packs that are loading behind the cover.
    std::vector<std::string> _lstWaitingPack;
};

}  // namespace quindle
