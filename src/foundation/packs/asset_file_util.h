// Whole files of the two folders that the game knows: the streaming folder, which holds the cooked content, and the
// persistent one, which is the data folder. A relative path is in the persistent folder unless the name says Stream.
#pragma once

#include "engine/assets/asset_pack.h"
#include "foundation/packs/loader_cluster.h"

namespace quindle {

class Texture;

using calleeBytes2Bytes = Callback<std::string(const std::string& bytes)>;
using calleeTex2Void = Callback<void(const std::shared_ptr<Texture>& tex)>;
using calleeAB2Void = Callback<void(const std::shared_ptr<AssetPack>& ab)>;

class AssetFileUtil {
public:
    // When set, applied to every read that asks for it with needDulvik.
    static inline calleeBytes2Bytes b2bSer;
    // A phone keeps the streaming folder inside the app's archive, where only LoaderCluster reaches it. Elsewhere the
    // Stream functions read directly and answer before they return.
#ifdef __ANDROID__
    static inline bool streamsThroughWeb = true;
#else
    static inline bool streamsThroughWeb = false;
#endif

    static void FetchRawBytesInStreamAsync(const std::string& path, calleeStrBytes2Void callee, bool needDulvik);
    static void FetchStringInStreamAsync(const std::string& path, calleeBytes2Void callee, bool needDulvik);
    static void FetchTexInStreamAsync(const std::string& path, calleeTex2Void callee);
    // These two look in the streaming folder first and then in the persistent one.
    static void FetchTexInLocalAsync(const std::string& path, calleeTex2Void callee);
    static void FetchABFromLocal(const std::string& path, const calleeAB2Void& callee, bool packWithApp);

    static MaybeBytes ReadRawBytesFromLocal(const std::string& path, bool fullPath, bool needDulvik);
    static std::string ReadStrFromLocal(const std::string& path, bool fullPath, bool needDulvik);
    static bool Save2Local(const std::string& path, std::string_view bytes, bool fullPath);
    static void DelLocalFile(const std::string& path, bool fullPath);

    // Null when the file is missing or is no picture.
    static std::shared_ptr<Texture> GenTex(const std::string& path, bool relative = false);
    static std::shared_ptr<Texture> Bytes2Tex(const std::string& bytes, bool needDulvik);
    // Each byte of the digest in lower-case hexadecimal without a leading zero, so the length varies.
    static std::string FetchMd5(std::string_view bytes);

    // What arrives is also saved under pathSave2, unless that is empty. An empty answer counts as none.
    static void DownloadFile(const std::string& url, calleeStrBytes2Void callee, const std::string& pathSave2);
    static void DownloadFile(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2);
    static void DownloadText(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2);
};

}  // namespace quindle
