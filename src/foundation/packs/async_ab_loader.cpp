/*
 * Queues pack loads and shares one loader among all who ask for the same path meanwhile. Load
 * enters a new loader in the table and the queue, ProcessLoading starts the next one if a slot is
 * free, and OnBytesRead builds the pack directly or a frame later. Success and failure both end in
 * HandleABComplete, which frees the slot, answers and starts the next in line.
 */
#include "foundation/packs/async_ab_loader.h"

#include <algorithm>

#include "foundation/base/list_extensions.h"
#include "foundation/packs/asset_file_util.h"

namespace quindle {

void AsyncABLoader::Load(const std::string& path, calleeStrAB2Void onLoaded, bool foceSync) {
    auto& loader = _dictLoaders[path];
    if (!loader) {
        loader = std::make_unique<AsyncABLoader>(path);
        _lstWait4Loading.push_back(path);
    }
    // The callback is added before ProcessLoading, since the load may complete inside that call.
    loader->Append4Load(std::move(onLoaded), foceSync);
    ProcessLoading();
}

void AsyncABLoader::Append4Load(calleeStrAB2Void onLoaded, bool foceSync) {
    // One forced request sets this for everybody waiting on the path. It is read when bytes
    // arrive, so it does not hurry a Build already begun.
    _foce2Sync |= foceSync;
    _calleeComplete.Add(std::move(onLoaded));
}

void AsyncABLoader::ProcessLoading() {
    if (_cntLoading >= MaxLoadingCnt || _lstWait4Loading.empty()) return;
    // Count the load first: a missing file completes inside ReadBytes().
    ++_cntLoading;
    _dictLoaders.at(Shift(_lstWait4Loading))->ReadBytes();
}

void AsyncABLoader::ReadBytes() {
    AssetFileUtil::FetchRawBytesInStreamAsync(_pathAB, {this, &AsyncABLoader::OnBytesRead}, true);
}

void AsyncABLoader::OnBytesRead(const std::string&, const MaybeBytes& bytes) {
    if (!bytes) {
        Fail();
    } else if (_foce2Sync) {
        HandleABComplete(AssetPack::FromBytes(*bytes));
    } else {
        StartRoutine(this, Build(*bytes));
    }
}

Routine AsyncABLoader::Build(std::string bytes) {
    co_await NextFrame();
    if (const auto pack = AssetPack::FromBytes(std::move(bytes))) {
        HandleABComplete(pack);
    } else {
        RetryOnce();
    }
}

void AsyncABLoader::RetryOnce() {
    // Up to three retries follow the first read, so a damaged pack is read four times at most.
    if (_cntRetry >= MaxRetryCnt) {
        Fail();
        return;
    }
    ++_cntRetry;
    ReadBytes();
}

void AsyncABLoader::Fail() {
    Log::Error("The asset pack {} is missing or damaged", (Assets::Folder() / _pathAB).string());
    Guarded("The report of a failed pack", [this] { AnalysticError(_pathAB); });
    HandleABComplete(nullptr);
}

void AsyncABLoader::HandleABComplete(const std::shared_ptr<AssetPack>& pack) {
    // Leave the table before answering, so that a caller who asks again from its answer starts a new load.
    OnLoaderComplete();
    _calleeComplete(_pathAB, pack);
    ProcessLoading();
}

void AsyncABLoader::OnLoaderComplete() {
    _cntLoading = std::max(_cntLoading - 1, 0);
    MarkDead();
    // HandleABComplete still uses this loader's members after this call, so the loader must live
    // until the frame ends.
    FreeAtFrameEnd(std::move(_dictLoaders.extract(_pathAB).mapped()));
}

}  // namespace quindle
