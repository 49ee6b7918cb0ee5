// A pool of background reads by address, two at a time. One read answers everybody who waits for its address.
#pragma once

#include <deque>

#include "engine/core/routine.h"
#include "foundation/base/singleton.h"

namespace quindle {

// None when the read failed.
using MaybeBytes = std::optional<std::string>;
using calleeBytes2Void = Callback<void(const MaybeBytes& bytes)>;
using calleeStrBytes2Void = Callback<void(const std::string& address, const MaybeBytes& bytes)>;

// One attempt at a read. The transport fills in the second half and then sets isFinished.
struct WebRequest {
    using Headers = std::map<std::string, std::string>;

    std::string url;
    Headers headers;

    bool isFinished = false;
    // A request that finishes without this broke off, and is worth another attempt.
    bool isDownloadDone = false;
    std::string error;
    std::string body;
    float progress = 0;
};

// Reads one address at a time for the LoaderCluster that owns it.
class ClusterLoader {
public:
    void Load(std::string url);

    const std::string& url() const { return _strUrl; }
    MaybeBytes bytes() const;
    std::string text() const { return bytes().value_or(""); }
    float Progress() const { return _loader ? _loader->progress : 0; }

private:
    void StartLoading(bool isErrorReload);
    Routine AwaitAnswer();

    std::string _strUrl;
    std::shared_ptr<WebRequest> _loader;
    int _errorCnt = 0;
    bool _loadFail = false;
};

class LoaderCluster : public SingletonBase<LoaderCluster> {
public:
    static constexpr size_t MAX_LODER_CNT = 2;
    static constexpr int MAX_ERROR = 3;

    using Caller = std::variant<calleeBytes2Void, calleeStrBytes2Void>;
    using HeaderSource = Callback<WebRequest::Headers(const std::string& url)>;
    using HeaderTest = Callback<bool(const std::string& url)>;
    using Transport = std::function<void(const std::shared_ptr<WebRequest>&)>;

    // Reads go on only while the ticker lives.
    void Init(Component* ticker, HeaderSource url2Headers = nullptr, HeaderTest requireHeaders = nullptr);
    // The game is offline, so the built-in transport reads local files only.
    void SetTransport(Transport transport) { _transport = std::move(transport); }

    void Load(const std::string& url, Caller caller) { LoadHandle(url, std::move(caller)); }
    void LoadHandle(const std::string& url, Caller caller);
    // A read that has begun goes on, with one caller fewer to answer.
    void Cancel(const std::string& url, const Caller& caller) { CancelCallee(url, caller); }
    void CancelCallee(const std::string& url, const Caller& caller);

    bool IsLoading(std::string_view url) const;
    float CurProgress() const { return _lstLoader.empty() ? 0 : _lstLoader.front().Progress(); }

private:
    friend class ClusterLoader;

    static void ReadLocalFile(const std::shared_ptr<WebRequest>& request);
    void Process();
    void OnLoad(ClusterLoader& loader);

    std::map<std::string, std::vector<Caller>> _dictCallee;
    std::list<ClusterLoader> _lstLoader;
    std::list<ClusterLoader> _lstLoaderIdle;
    std::deque<std::string> _lstPenddingUrl;
    Ref<Component> _loaderTicker;
    HeaderSource _calleeUrl2Headers;
    HeaderTest _calleeRequireHeaders;
    Transport _transport = ReadLocalFile;
};

}  // namespace quindle
