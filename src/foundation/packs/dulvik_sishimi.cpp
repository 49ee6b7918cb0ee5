/*
 * Supplies the decoder that AssetFileUtil runs on reads made with needDulvik. InitSushi checks the
 * key and the vector, then stores a lambda in b2bSer that holds its own copies. Data that begins
 * with the header later goes to Decrypt with the header cut off.
 */
#include "foundation/packs/dulvik_sishimi.h"

#include <openssl/evp.h>

#include "foundation/packs/asset_file_util.h"

namespace quindle {
namespace {

constexpr size_t kBlockBytes = 16;

const unsigned char* Raw(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    // A key of 16 bytes gives aes-128-cbc. A length such as 20 names no known cipher and gives
    // null, which InitSushi uses as its key check.
    return EVP_get_cipherbyname(fmt::format("aes-{}-cbc", key.size() * 8).c_str());
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The update step may write up to one block more than it is given.
    std::string plain(data.size() + kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int bodyBytes = 0;
    int tailBytes = 0;
    if (!EVP_DecryptInit_ex(context.get(), CipherFor(key), nullptr, Raw(key), Raw(iv)) ||
        !EVP_DecryptUpdate(context.get(), out, &bodyBytes, Raw(data), static_cast<int>(data.size())) ||
        !EVP_DecryptFinal_ex(context.get(), out + bodyBytes, &tailBytes)) {
        throw std::runtime_error("the data is damaged or was encrypted with another key");
    }
    // For example, 32 bytes of data that hold 20 of text give 16 in the update and 4 in the final
    // step, so the buffer of 48 is cut to 20.
    plain.resize(bodyBytes + tailBytes);
    return plain;
}

}  // namespace

void DulvikSishimi::InitSushi(std::string key, std::string iv, std::string header) {
    // Raw passes pointers on without their lengths, so the sizes have to be checked before they
    // reach OpenSSL.
    if (!CipherFor(key) || iv.size() != kBlockBytes) {
        throw std::invalid_argument("AES needs a key of 16, 24 or 32 bytes and a vector of 16");
    }
    AssetFileUtil::b2bSer = {nullptr, [=](const std::string& bytes) {
                                 if (!bytes.starts_with(header)) return bytes;
                                 return Decrypt(std::string_view(bytes).substr(header.size()), key, iv);
                             }};
}

}  // namespace quindle
