// An optional decryptor for shipped files. Nothing installs it at present, and it holds no key of its own.
#pragma once

#include <string>

namespace quindle {

class DulvikSishimi {
public:
    // From now on, reads made with needDulvik decrypt data that begins with `header` (AES-CBC, PKCS7) and leave other
    // data alone. Throws std::invalid_argument unless the key has 16, 24 or 32 bytes and the vector 16.
    static void InitSushi(std::string key, std::string iv, std::string header);
};

}  // namespace quindle
