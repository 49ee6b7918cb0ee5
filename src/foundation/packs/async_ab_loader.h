// Loads asset packs from the cooked folder, two at a time and in the order asked. Everybody who asks for a path while
// it loads gets the same answer. It keeps nothing afterwards: caching is the hubs' work.
#pragma once

#include <deque>

#include "engine/assets/asset_pack.h"
#include "engine/core/routine.h"
#include "foundation/packs/loader_cluster.h"

namespace quindle {

// The pack is null when it could not be loaded.
using calleeStrAB2Void = Callback<void(const std::string& path, const std::shared_ptr<AssetPack>& ab)>;

class AsyncABLoader : public Object {
public:
    static constexpr int MaxLoadingCnt = 2;
    static constexpr int MaxRetryCnt = 3;

    // Hears the path of a pack that is missing, or still damaged after its retries.
    static inline Callback<void(const std::string& path)> AnalysticError;
    static inline uint32_t VersionNum = 0;

    // With foceSync the pack is built as soon as its bytes are there, and a failed build is not retried.
    static void Load(const std::string& path, calleeStrAB2Void onLoaded, bool foceSync = false);

    explicit AsyncABLoader(std::string path) : _pathAB(std::move(path)) {}

private:
    static void ProcessLoading();

    void Append4Load(calleeStrAB2Void onLoaded, bool foceSync);
    void ReadBytes();
    void OnBytesRead(const std::string& path, const MaybeBytes& bytes);
    Routine Build(std::string bytes);
    void RetryOnce();
    void Fail();
    void HandleABComplete(const std::shared_ptr<AssetPack>& pack);
    void OnLoaderComplete();

    static inline std::map<std::string, std::unique_ptr<AsyncABLoader>> _dictLoaders;
    static inline std::deque<std::string> _lstWait4Loading;
    static inline int _cntLoading = 0;

    std::string _pathAB;
    Delegate<void(const std::string&, const std::shared_ptr<AssetPack>&)> _calleeComplete;
    bool _foce2Sync = false;
    int _cntRetry = 0;
};

}  // namespace quindle
