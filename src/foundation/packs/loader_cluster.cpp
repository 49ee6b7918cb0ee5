/*
 * Queues reads by address, runs them on a small set of reused loaders and gives each result to the
 * callers registered for its address. LoadHandle records the caller and calls Process, which moves
 * a loader to the busy list and starts it. The loader hands a request to the transport and waits
 * for it in a routine on the ticker, so Init has to come before the first load. The last attempt
 * ends in OnLoad, which answers the callers, frees the loader and calls Process again.
 */
#include "foundation/packs/loader_cluster.h"

#include "engine/assets/files.h"
#include "foundation/base/list_extensions.h"

namespace quindle {

void ClusterLoader::Load(std::string url) {
    _strUrl = std::move(url);
    StartLoading(false);
}

MaybeBytes ClusterLoader::bytes() const {
    return _loader && _loader->isFinished && !_loadFail ? MaybeBytes(_loader->body) : std::nullopt;
}

void ClusterLoader::StartLoading(bool isErrorReload) {
    LoaderCluster& cluster = *LoaderCluster::inst();
    // The first attempt counts as 0 and another follows while the count is below MAX_ERROR, so
    // with 3 an address gets at most four attempts, counted 0, 1, 2 and 3.
    _errorCnt = isErrorReload ? _errorCnt + 1 : 0;
    _loadFail = false;
    _loader = std::make_shared<WebRequest>(WebRequest{.url = _strUrl});
    if (cluster._calleeRequireHeaders(_strUrl)) _loader->headers = cluster._calleeUrl2Headers(_strUrl);
    cluster._transport(_loader);
    StartRoutine(cluster._loaderTicker, AwaitAnswer());
}

Routine ClusterLoader::AwaitAnswer() {
    co_await WaitUntil([this] { return _loader->isFinished; });
    // Only a request that broke off is repeated. One that completed with an error fails at once,
    // and OnLoad hears of the last attempt alone.
    if (!_loader->isDownloadDone && _errorCnt < LoaderCluster::MAX_ERROR) {
        StartLoading(true);
        co_return;
    }
    _loadFail = !_loader->isDownloadDone || !_loader->error.empty();
    LoaderCluster::inst()->OnLoad(*this);
}

void LoaderCluster::Init(Component* ticker, HeaderSource url2Headers, HeaderTest requireHeaders) {
    _loaderTicker = ticker;
    _calleeUrl2Headers = std::move(url2Headers);
    _calleeRequireHeaders = std::move(requireHeaders);
}

void LoaderCluster::LoadHandle(const std::string& url, Caller caller) {
    AddSole(_lstPenddingUrl, url);
    AddSole(_dictCallee[url], caller);
    Process();
}

void LoaderCluster::CancelCallee(const std::string& url, const Caller& caller) {
    const auto callers = _dictCallee.find(url);
    if (callers == _dictCallee.end()) return;
    RemoveSole(callers->second, caller);
    // While others still wait for the address, it keeps its place among the pending ones.
    if (!callers->second.empty()) return;
    _dictCallee.erase(callers);
    RemoveSole(_lstPenddingUrl, url);
}

bool LoaderCluster::IsLoading(std::string_view url) const {
    return std::ranges::count(_lstLoader, url, &ClusterLoader::url) > 0;
}

void LoaderCluster::ReadLocalFile(const std::shared_ptr<WebRequest>& request) {
    constexpr std::string_view kScheme = "file://";
    const std::string path = request->url.substr(request->url.starts_with(kScheme) ? kScheme.size() : 0);
    ReadFileAsync(path, {nullptr, [request](MaybeBytes bytes) {
                             if (!bytes) request->error = "the file cannot be read";
                             request->body = std::move(bytes).value_or("");
                             request->progress = 1;
                             // An unreadable file also counts as a completed download, so
                             // AwaitAnswer reports its error without trying again.
                             request->isDownloadDone = request->isFinished = true;
                         }});
}

void LoaderCluster::Process() {
    if (_lstPenddingUrl.empty() || _lstLoader.size() >= MAX_LODER_CNT) return;
    if (_lstLoaderIdle.empty()) _lstLoaderIdle.emplace_back();
    // Splicing moves the list node and not the loader, so the address of a loader stays valid for
    // its running routine and for the comparison in OnLoad.
    _lstLoader.splice(_lstLoader.end(), _lstLoaderIdle, _lstLoaderIdle.begin());
    _lstLoader.back().Load(Shift(_lstPenddingUrl));
}

// There may be nobody left to answer, since CancelCallee erases the entry with its last caller
// while a read that has begun goes on. The loader is freed all the same.
void LoaderCluster::OnLoad(ClusterLoader& loader) {
    // The callers are taken off first, so that one who asks again from its answer waits for the new read.
    if (const auto callers = _dictCallee.extract(loader.url())) {
        const MaybeBytes bytes = loader.bytes();
        for (const Caller& caller : callers.mapped()) {
            Guarded("The answer to a read", [&] {
                if (const auto* plain = std::get_if<calleeBytes2Void>(&caller)) {
                    (*plain)(bytes);
                } else {
                    std::get<calleeStrBytes2Void>(caller)(loader.url(), bytes);
                }
            });
        }
    }
    const auto busy = std::ranges::find_if(_lstLoader, [&](const ClusterLoader& each) { return &each == &loader; });
    // The loader keeps its slot until the answers are done, because they still read its address
    // and bytes. A load requested from an answer may thus find both slots taken, and the Process
    // call below then takes up the queue.
    _lstLoaderIdle.splice(_lstLoaderIdle.end(), _lstLoader, busy);
    Process();
}

}  // namespace quindle
