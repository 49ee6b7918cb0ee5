// Accounts and cloud data. No channel that we ship on has them, so each interface has one implementation, which
// answers every request on the main thread with "interface not implement".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/event_params.h"
#include "sdk/outside_services.h"
#include "sdk/third_event.h"

namespace quindle {

// A result starts as a failure: succeed is false until someone sets it, so a default-built one
// never passes for a success. The aliases below are this very type under other names, so overloads
// cannot tell them apart; results that carry a payload derive from it.
struct CloudResult {
    bool succeed = false;
    int errCode = 0;
    std::string errMsg;
};

using AccountAuthResult = CloudResult;
using CloudStorageUploadResult = CloudResult;
using CloudStorageDeleteDataResult = CloudResult;
using DocStoreSetResult = CloudResult;
using DocStoreUpdateResult = CloudResult;
using DocStoreDelDataResult = CloudResult;
using CloudDatabaseSetResult = CloudResult;

struct CloudStorageDownloadResult : CloudResult {
    // Stays empty when the download failed, so check succeed before taking it for an empty file.
    std::vector<uint8_t> fileContent;
};
struct CloudStorageGetMetaDataResult : CloudResult {
    // CloudStorageNoImp answers with errCode -1, which differs from this code, so its failure does
    // not read as a missing object.
    static constexpr int ErrorObjectNotFound = -13010;
    StringMap customData;
};
struct DocStoreGetDataResult : CloudResult {
    EventParams dicData;
};
struct DocStoreIncrementResult : CloudResult {
    // A failed increment leaves 0 here, so the number counts only when succeed is true.
    int64_t value = 0;
};
struct DocStoreTryCreateFileResult : CloudResult {
    // Says nothing on its own: a request that failed also leaves it false, so look at succeed
    // first.
    bool isCreate = false;
};
struct CloudDatabaseGetResult : CloudResult {
    EventValue value;
};
using CloudDatabaseIncResult = DocStoreIncrementResult;

// Takes its result by value, so the callee owns it and may keep it or move from it after the
// request is over.
template <class Result>
using CloudAnswer = std::function<void(Result)>;
using CloudProgress = std::function<void(float)>;

// Result must be default-constructible and have errCode and errMsg, as CloudResult and its
// children do. Only those two are set: succeed stays false and the payload keeps its default, so a
// CloudStorageDownloadResult arrives with errCode -1 and no bytes. The argument must already be a
// std::function, because Result is deduced from its signature and a bare lambda would not match.
template <class Result>
void AnswerNotImplemented(CloudAnswer<Result> answer) {
    Result result;
    result.errCode = -1;
    result.errMsg = "interface not implement";
    // The answer is this function's own copy, so moving it leaves the caller's function intact.
    ThirdThread::inst()->MainThreadRun(std::move(answer), std::move(result));
}

class IZenkCloudStorage {
public:
    virtual ~IZenkCloudStorage() = default;
    virtual void SetBucket(const std::string& bucket) = 0;
    // The path, bytes and metadata come by reference, so an implementation that goes on working
    // after it returns has to copy them first.
    virtual void Upload(const std::string& path, const std::vector<uint8_t>& bytes, const StringMap& metadata,
                        CloudProgress progress, CloudAnswer<CloudStorageUploadResult> answer) = 0;
    virtual void Download(const std::string& path, CloudProgress progress,
                          CloudAnswer<CloudStorageDownloadResult> answer) = 0;
    virtual void GetMetadata(const std::string& path, CloudAnswer<CloudStorageGetMetaDataResult> answer) = 0;
    virtual void Delete(const std::string& path, CloudAnswer<CloudStorageDeleteDataResult> answer) = 0;
};

// Holds no state, so its methods may be called in any order, and the bucket need not be set first.
class CloudStorageNoImp : public IZenkCloudStorage {
public:
    void SetBucket(const std::string&) override {}
    // The progress callback is dropped unused: a caller gets just the failing answer, so it must
    // not wait for progress to close its display.
    void Upload(const std::string&, const std::vector<uint8_t>&, const StringMap&, CloudProgress,
                CloudAnswer<CloudStorageUploadResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void Download(const std::string&, CloudProgress, CloudAnswer<CloudStorageDownloadResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void GetMetadata(const std::string&, CloudAnswer<CloudStorageGetMetaDataResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void Delete(const std::string&, CloudAnswer<CloudStorageDeleteDataResult> answer) override {
        AnswerNotImplemented(answer);
    }
};

// Who is signed in; everything is empty while nobody is.
struct AccountInfo {
    bool loggedIn = false;
    bool emailVerified = false;
    std::string userId, email, photoUrl, userToken, providerId;
    std::vector<std::string> providerIds;
};

// A sign-in answer carries only success or an error. Who is signed in has to be read from
// Account() afterwards.
class IZenkAuth {
public:
    virtual ~IZenkAuth() = default;
    virtual void Update() = 0;
    // A snapshot by value: it does not follow later sign-ins or sign-outs, so ask again rather
    // than keep it.
    virtual AccountInfo Account() const = 0;
    virtual std::string DisplayName(const std::string& providerId) const = 0;
    virtual bool HasProvider(const std::string& providerId) const = 0;
    virtual void SignInAnonymously(CloudAnswer<AccountAuthResult> answer) = 0;
    virtual void SignInWithAccount(const std::string& clientId, bool silent, bool linkAnonymous,
                                   CloudAnswer<AccountAuthResult> answer) = 0;
    virtual void SignInWithPlatform(bool linkAnonymous, CloudAnswer<AccountAuthResult> answer) = 0;
    virtual void SignOut() = 0;
};

class AuthNoImp : public IZenkAuth {
public:
    void Update() override {}
    // The default has loggedIn false and empty texts, which agrees with the sign-ins below: they
    // all fail, so there is never an account to report.
    AccountInfo Account() const override { return {}; }
    std::string DisplayName(const std::string&) const override { return ""; }
    bool HasProvider(const std::string&) const override { return false; }
    void SignInAnonymously(CloudAnswer<AccountAuthResult> answer) override { AnswerNotImplemented(answer); }
    void SignInWithAccount(const std::string&, bool, bool, CloudAnswer<AccountAuthResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void SignInWithPlatform(bool, CloudAnswer<AccountAuthResult> answer) override { AnswerNotImplemented(answer); }
    void SignOut() override {}
};

// A document, named by its whole path or by its collection and its own name.
struct DocumentPath {
    // Not explicit, so a literal such as "users/42" can go straight to a store method; without
    // this overload it would need two user-defined conversions, which C++ does not chain
    // implicitly. The pointer must not be null, since a std::string is built from it.
    DocumentPath(const char* whole) : path(whole) {}
    DocumentPath(std::string whole) : path(std::move(whole)) {}
    // ("users", "42") gives "users/42". The parts are joined as they are, so a slash at the end of
    // the collection would be doubled.
    DocumentPath(const std::string& collection, const std::string& document) : path(collection + '/' + document) {}

    std::string path;
};

// A DocumentPath is often a temporary that dies when the call ends, so an implementation that
// finishes later has to copy the path and the data.
class IZenkDocumentStore {
public:
    enum class SetOption { OverWrite, MergeAll };

    virtual ~IZenkDocumentStore() = default;
    virtual void SetData(const DocumentPath& document, const EventParams& data, SetOption option,
                         CloudAnswer<DocStoreSetResult> answer) = 0;
    virtual void UpdateData(const DocumentPath& document, const EventParams& data,
                            CloudAnswer<DocStoreUpdateResult> answer) = 0;
    virtual void GetData(const DocumentPath& document, CloudAnswer<DocStoreGetDataResult> answer) = 0;
    virtual void Increment(const DocumentPath& document, const std::string& field, int64_t step,
                           CloudAnswer<DocStoreIncrementResult> answer) = 0;
    virtual void Exists(const DocumentPath& document, CloudAnswer<bool> answer) = 0;
    virtual void Delete(const DocumentPath& document, CloudAnswer<DocStoreDelDataResult> answer) = 0;
    virtual void TryCreate(const DocumentPath& document, CloudAnswer<DocStoreTryCreateFileResult> answer) = 0;
};

class DocumentStoreNoImp : public IZenkDocumentStore {
public:
    void SetData(const DocumentPath&, const EventParams&, SetOption, CloudAnswer<DocStoreSetResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void UpdateData(const DocumentPath&, const EventParams&, CloudAnswer<DocStoreUpdateResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void GetData(const DocumentPath&, CloudAnswer<DocStoreGetDataResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void Increment(const DocumentPath&, const std::string&, int64_t,
                   CloudAnswer<DocStoreIncrementResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void Exists(const DocumentPath&, CloudAnswer<bool> answer) override {
        // A bool has no room for an error, so AnswerNotImplemented does not fit here. The caller
        // gets false and cannot tell this from a document that is absent.
        ThirdThread::inst()->MainThreadRun(std::move(answer), false);
    }
    void Delete(const DocumentPath&, CloudAnswer<DocStoreDelDataResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void TryCreate(const DocumentPath&, CloudAnswer<DocStoreTryCreateFileResult> answer) override {
        AnswerNotImplemented(answer);
    }
};

class IZenkCloudDatabase {
public:
    virtual ~IZenkCloudDatabase() = default;
    virtual void SetValue(const std::string& path, const EventValue& value,
                          CloudAnswer<CloudDatabaseSetResult> answer) = 0;
    virtual void SetRawJson(const std::string& path, const std::string& json,
                            CloudAnswer<CloudDatabaseSetResult> answer) = 0;
    virtual void GetValue(const std::string& path, CloudAnswer<CloudDatabaseGetResult> answer) = 0;
    virtual void Increment(const std::string& path, int step, CloudAnswer<CloudDatabaseIncResult> answer) = 0;
};

class CloudDatabaseNoImp : public IZenkCloudDatabase {
public:
    void SetValue(const std::string&, const EventValue&, CloudAnswer<CloudDatabaseSetResult> answer) override {
        AnswerNotImplemented(answer);
    }
    // The text is not parsed here, so malformed JSON gets the same answer as valid JSON.
    void SetRawJson(const std::string&, const std::string&, CloudAnswer<CloudDatabaseSetResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void GetValue(const std::string&, CloudAnswer<CloudDatabaseGetResult> answer) override {
        AnswerNotImplemented(answer);
    }
    void Increment(const std::string&, int, CloudAnswer<CloudDatabaseIncResult> answer) override {
        AnswerNotImplemented(answer);
    }
};

}  // namespace quindle
