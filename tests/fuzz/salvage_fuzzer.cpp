// Any bytes, as a save, as its journal in WAL mode beside an empty save, or as both (the save's length in the first
// four bytes, least significant first): the salvage reads them with no read outside them, no undefined behaviour, no
// leak, and in time and memory that libFuzzer's limits bound. The same of the look at a rollback journal beside a save
// before it is opened, on a save and its journal given as both are.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/storage/rollback_journal.h"
#include "engine/storage/salvage.h"

namespace quindle {

// The one function of the engine beyond the salvage's own sources that they call, to read a file; the targets never
// reach it, as they give the salvage bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return file ? std::optional(bytes.str()) : std::nullopt;
}

}  // namespace quindle

namespace {

// A few of the game's keys, so that the match of a name one bit from one of them is tried too.
constexpr std::string_view kGameKeys[] = {"coin_cnt_big", "cur_lv", "gem_cnt", "music_mute", "sfx_mute"};

// A copy of part of the input on the heap, of just its size, so that a read past its end is caught.
class Exact {
public:
    Exact(const uint8_t* data, size_t size) : _bytes(new char[std::max<size_t>(size, 1)]), _size(size) {
        std::memcpy(_bytes.get(), data, size);
    }
    std::string_view view() const { return {_bytes.get(), _size}; }

private:
    std::unique_ptr<char[]> _bytes;
    size_t _size;
};

[[maybe_unused]] void Salvage(const Exact& save, const Exact& journal) {
    quindle::SalvageSave(save.view(), journal.view(), kGameKeys);
}

std::span<const uint8_t> BytesOf(const Exact& exact) {
    return {reinterpret_cast<const uint8_t*>(exact.view().data()), exact.view().size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Exact none(data, 0);
#if defined(QUINDLE_FUZZ_THE_SAVE)
    Salvage(Exact(data, size), none);
#elif defined(QUINDLE_FUZZ_THE_JOURNAL)
    Salvage(none, Exact(data, size));
#else
    if (size < 4) return 0;
    const size_t declared = data[0] | data[1] << 8 | data[2] << 16 | size_t{data[3]} << 24;
    const size_t saveSize = std::min(declared, size - 4);
    const Exact save(data + 4, saveSize);
    const Exact journal(data + 4 + saveSize, size - 4 - saveSize);
#if defined(QUINDLE_FUZZ_THE_ROLLBACK)
    quindle::IsUndoneOnlyInPart(BytesOf(journal), BytesOf(save));
#else
    Salvage(save, journal);
#endif
#endif
    return 0;
}
