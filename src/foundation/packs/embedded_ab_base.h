// The base of the hubs: lasting objects of the boot scene that each load, cache and hand out one family of asset
// packs. Inside a pack the assets are named "0", "1" and so on. After a failed load every fetch gives null.
#pragma once

#include "engine/scene/template.h"
#include "foundation/base/singleton.h"
#include "foundation/packs/pack_cache.h"

namespace quindle {

struct EmbedAssetPack {
    std::string packName;
    int cntAssets = 1;

    void Describe(Fields& fields) { FIELDS(packName, cntAssets); }
};

template <class Hub>
class EmbeddedABBase : public SingletonMonoBase<Hub> {
public:
    template <class T>
    using OnAsset = Callback<void(const AssetRef<T>&)>;

    // Shows the loading cover meanwhile, unless silent.
    void LoadPack(const std::string& packName, Action OnPackLoaded, bool silence = false) {
        cache().LoadPack(packName, std::move(OnPackLoaded), silence);
    }
    void BackgroundLoadPack(const std::string& packName) { LoadPack(packName, nullptr, true); }
    void UnloadPack(const std::string& name, bool unloadAllLoadedObjects) {
        cache().UnloadPack(name, unloadAllLoadedObjects);
    }

    template <class T>
    void LoadAsset(const std::string& packName, const std::string& assetName, OnAsset<T> callback) {
        LoadPack(packName, {this, [=, this] { FetchAssetInCacheAsync<T>(packName, assetName, callback); }}, true);
    }

    bool IsCached(const std::string& packName) const { return cache().Find(packName) != nullptr; }
    // Whether one of its packs would load now: with none, the hub has nothing to give.
    bool HasLoadablePack() const {
        return std::ranges::any_of(_arrAssetHub,
                                   [](const EmbedAssetPack& pack) { return PackCache::CanLoad(pack.packName); });
    }
    bool HasFailed(const std::string& packName) const { return cache().HasFailed(packName); }

    template <class T>
    AssetRef<T> FetchAssetInCache(const std::string& packName, std::string_view assetName) const {
        AssetPack* pack = cache().Find(packName);
        return pack ? pack->Load<T>(assetName) : nullptr;
    }

    // Answers in the next frame, or at once with null when the pack is not cached.
    template <class T>
    void FetchAssetInCacheAsync(const std::string& packName, std::string_view assetName, OnAsset<T> callback) {
        if (cache().Find(packName)) {
            StartRoutine(this, AnswerNextFrame(callback, FetchAssetInCache<T>(packName, assetName)));
        } else {
            callback(nullptr);
        }
    }
    template <class T>
    void FetchAssetInCacheAsync(const std::string& packName, int index, OnAsset<T> callback) {
        FetchAssetInCacheAsync<T>(packName, std::to_string(index), std::move(callback));
    }

    // Every T of a cached pack.
    template <class T>
    void AsyncFetchAAInCache(const std::string& packName, Callback<void(const std::vector<AssetRef<T>>&)> callback) {
        std::vector<AssetRef<T>> assets;
        AssetPack* pack = cache().Find(packName);
        for (int i = 0; pack && i < pack->AssetCount(); ++i) {
            if (auto asset = pack->Load<T>(std::to_string(i))) assets.push_back(std::move(asset));
        }
        StartRoutine(this, AnswerNextFrame(std::move(callback), std::move(assets)));
    }

    void Describe(Fields& fields) override {
        FIELDS(_arrAssetHub);
        SingletonMonoBase<Hub>::Describe(fields);
    }
    void OnWake() override { this->ExclusiveCheck(); }

protected:
    std::vector<EmbedAssetPack> _arrAssetHub;

private:
    static PackCache& cache() {
        static auto* const packs = new PackCache;
        return *packs;
    }

    template <class Answer>
    static Routine AnswerNextFrame(Callback<void(const Answer&)> callback, Answer answer) {
        co_await NextFrame();
        callback(answer);
    }
};

}  // namespace quindle
