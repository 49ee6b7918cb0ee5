/*
 * Reads, writes, deletes and downloads whole files, and turns their bytes into text, textures or
 * packs. Stream calls go through ReadStream and local ones through LocalPath; downloads and
 * web-served streams meet in ReadThroughWeb. Transformed is the one place where b2bSer runs, so
 * each route has to ask for it no more than once. A failed read travels on as nullopt, as null or,
 * for text, as an empty string.
 */
#include "foundation/packs/asset_file_util.h"

#include <openssl/evp.h>

#include "engine/assets/files.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"

namespace quindle {
namespace {

std::filesystem::path LocalPath(const std::string& path, bool fullPath) {
    return fullPath ? std::filesystem::path(path) : DataFolder::path() / path;
}

MaybeBytes Transformed(MaybeBytes bytes, bool needDulvik) {
    // Missing bytes, a read that does not ask for decoding and an unset b2bSer pass through
    // unchanged. A decoder that gives no result leaves nullopt, the same answer as for a missing
    // file.
    if (!bytes || !needDulvik || !AssetFileUtil::b2bSer) return bytes;
    MaybeBytes result;
    Guarded("Decoding a file", [&] { result = AssetFileUtil::b2bSer(*bytes); });
    return result;
}

void ReadThroughWeb(const std::string& url, std::function<void(const MaybeBytes&)> answer) {
    LoaderCluster::inst()->LoadHandle(url, calleeBytes2Void(nullptr, [answer](const MaybeBytes& bytes) {
                                          // An empty body becomes nullopt here, so the callbacks
                                          // have one kind of failure to test for.
                                          answer(bytes && !bytes->empty() ? bytes : std::nullopt);
                                      }));
}

void ReadStream(const std::string& path, bool needDulvik, std::function<void(const MaybeBytes&)> answer) {
    const std::filesystem::path full = Assets::Folder() / path;
    if (AssetFileUtil::streamsThroughWeb) {
        // The answer may come after this function has returned, so the lambda holds copies of what
        // it uses.
        ReadThroughWeb(full, [=](const MaybeBytes& bytes) { answer(Transformed(bytes, needDulvik)); });
    } else {
        answer(Transformed(ReadFile(full), needDulvik));
    }
}

std::shared_ptr<AssetPack> PackFromFile(const std::filesystem::path& file) {
    MaybeBytes bytes = ReadFile(file);
    return bytes ? AssetPack::FromBytes(std::move(*bytes)) : nullptr;
}

}  // namespace

void AssetFileUtil::FetchRawBytesInStreamAsync(const std::string& path, calleeStrBytes2Void callee, bool needDulvik) {
    ReadStream(path, needDulvik, [=](const MaybeBytes& bytes) { callee(path, bytes); });
}

void AssetFileUtil::FetchStringInStreamAsync(const std::string& path, calleeBytes2Void callee, bool needDulvik) {
    ReadStream(path, needDulvik, std::move(callee));
}

void AssetFileUtil::FetchTexInStreamAsync(const std::string& path, calleeTex2Void callee) {
    // Read without decoding, because Bytes2Tex is asked to decode below; true in both places would
    // run b2bSer twice over the same bytes.
    ReadStream(path, false, [=](const MaybeBytes& bytes) {
        if (!bytes && streamsThroughWeb) Log::Warning("Fail 2 load {}", path);
        callee(bytes ? Bytes2Tex(*bytes, true) : nullptr);
    });
}

void AssetFileUtil::FetchTexInLocalAsync(const std::string& path, calleeTex2Void callee) {
    // Null covers both a missing file and one that is no picture, and either sends the search on
    // to the persistent folder.
    FetchTexInStreamAsync(path, {nullptr, [=](const auto& tex) { callee(tex ? tex : GenTex(path, true)); }});
}

void AssetFileUtil::FetchABFromLocal(const std::string& path, const calleeAB2Void& callee, bool packWithApp) {
    // Both reads are direct, do not apply b2bSer, and answer the callee before this returns.
    // Without packWithApp the streaming folder is skipped.
    const auto shipped = packWithApp ? PackFromFile(Assets::Folder() / path) : nullptr;
    callee(shipped ? shipped : PackFromFile(LocalPath(path, false)));
}

MaybeBytes AssetFileUtil::ReadRawBytesFromLocal(const std::string& path, bool fullPath, bool needDulvik) {
    return Transformed(ReadFile(LocalPath(path, fullPath)), needDulvik);
}

std::string AssetFileUtil::ReadStrFromLocal(const std::string& path, bool fullPath, bool needDulvik) {
    // Use ReadRawBytesFromLocal instead where a failed read must be told from empty content.
    return ReadRawBytesFromLocal(path, fullPath, needDulvik).value_or("");
}

bool AssetFileUtil::Save2Local(const std::string& path, std::string_view bytes, bool fullPath) {
    const bool saved = WriteFile(LocalPath(path, fullPath), bytes);
    if (!saved) Log::Error("{} could not be written", LocalPath(path, fullPath).string());
    return saved;
}

void AssetFileUtil::DelLocalFile(const std::string& path, bool fullPath) {
    std::error_code error;
    // With an error code, remove does not throw, and a file that is already gone is no error, so
    // nothing is logged for it.
    std::filesystem::remove(LocalPath(path, fullPath), error);
    if (error) Log::Error("{} could not be deleted: {}", path, error.message());
}

std::shared_ptr<Texture> AssetFileUtil::GenTex(const std::string& path, bool relative) {
    // The flag relative is the opposite of fullPath, hence the negation.
    const MaybeBytes bytes = ReadRawBytesFromLocal(path, !relative, false);
    return bytes ? Bytes2Tex(*bytes, true) : nullptr;
}

std::shared_ptr<Texture> AssetFileUtil::Bytes2Tex(const std::string& bytes, bool needDulvik) {
    std::shared_ptr<Texture> texture;
    if (const MaybeBytes picture = Transformed(bytes, needDulvik)) {
        Guarded("Decoding a picture", [&] { texture = Texture::Load({"", *picture}); });
    }
    return texture;
}

std::string AssetFileUtil::FetchMd5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available on this system");
    }
    // The x applies to each byte on its own: 0x0a, 0xff, 0x03 come out as aff3. A whole digest
    // thus has 16 to 32 characters, and a value to compare it with must be written the same way.
    return fmt::format("{:x}", fmt::join(digest, ""));
}

void AssetFileUtil::DownloadFile(const std::string& url, calleeStrBytes2Void callee, const std::string& pathSave2) {
    DownloadText(url,
                 {nullptr,
                  [=](const MaybeBytes& bytes) {
                      if (!bytes) Log::Warning("Fail 2 load {}", url);
                      callee(url, bytes);
                  }},
                 pathSave2);
}

void AssetFileUtil::DownloadFile(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2) {
    const auto answer = [callee](const std::string&, const MaybeBytes& bytes) { callee(bytes); };
    // Naming calleeStrBytes2Void selects the overload above, which adds the url and the warning; a
    // calleeBytes2Void here would call this function again.
    DownloadFile(url, calleeStrBytes2Void(nullptr, answer), pathSave2);
}

void AssetFileUtil::DownloadText(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2) {
    ReadThroughWeb(url, [=](const MaybeBytes& bytes) {
        // Saved before the answer, so that the callee finds the file in place. After a failed
        // write, which Save2Local logs, the callee still gets the bytes.
        if (bytes && !pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
        callee(bytes);
    });
}

}  // namespace quindle
