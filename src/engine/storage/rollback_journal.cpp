#include "engine/storage/rollback_journal.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace quindle {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr uint8_t kMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The magic, the count of page records, the nonce of their checksums, the file's size in pages before the
// transaction, the sector size and the page size. A header takes a whole sector; the page records follow it.
constexpr size_t kHeaderSize = 28;
// A count that tells SQLite to take every record up to the end of the journal.
constexpr uint32_t kCountToTheEnd = 0xffffffff;
// The page that holds the byte at 1 GiB is kept for locks: SQLite never journals it, and a record of it ends the
// playback.
constexpr uint64_t kLockByte = uint64_t{1} << 30;
// The file's header: where its page size lies, and its size in pages with the change counter that makes it valid.
constexpr size_t kFilePageSizeAt = 16;
constexpr size_t kChangeCounterAt = 24;
constexpr size_t kSizeInPagesAt = 28;
constexpr size_t kValidForAt = 92;
constexpr size_t kFileHeaderSize = 100;

uint32_t BigEndian32(Bytes bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

bool HasMagic(Bytes journal, size_t at) {
    return at <= journal.size() && journal.size() - at >= kHeaderSize &&
           std::ranges::equal(journal.subspan(at, std::size(kMagic)), kMagic);
}

size_t AlignUp(size_t at, size_t sector) {
    return (at + sector - 1) / sector * sector;
}

struct Layout {
    uint32_t initialPages = 0;
    size_t sectorSize = 0;
    size_t pageSize = 0;
    size_t recordSize() const { return pageSize + 8; }
    uint64_t lockPage() const { return kLockByte / pageSize + 1; }
};

// The first header, as SQLite reads it: none when it does not read.
std::optional<Layout> ReadLayout(Bytes journal) {
    if (!HasMagic(journal, 0)) return std::nullopt;
    const Layout layout{.initialPages = BigEndian32(journal, 16),
                        .sectorSize = BigEndian32(journal, 20),
                        .pageSize = BigEndian32(journal, 24)};
    const auto isSize = [](size_t size, size_t least) {
        return size >= least && size <= 65536 && std::has_single_bit(size);
    };
    if (!isSize(layout.pageSize, 512) || !isSize(layout.sectorSize, 32)) return std::nullopt;
    return layout;
}

// A page record: the page's number, the page as it was before the transaction, and a checksum of a few of its bytes.
struct Record {
    size_t at = 0;
    uint32_t page = 0;
    Bytes image;
};

// The record at `at`, when it lies whole in the journal and reads under the nonce of its header.
std::optional<Record> ReadRecord(Bytes journal, size_t at, const Layout& layout, uint32_t nonce) {
    if (at > journal.size() || journal.size() - at < layout.recordSize()) return std::nullopt;
    const Record record{.at = at, .page = BigEndian32(journal, at), .image = journal.subspan(at + 4, layout.pageSize)};
    uint32_t sum = nonce;
    for (size_t i = layout.pageSize - 200; i > 0 && i < layout.pageSize; i -= 200) sum += record.image[i];
    if (record.page == 0 || record.page == layout.lockPage() || sum != BigEndian32(journal, at + 4 + layout.pageSize)) {
        return std::nullopt;
    }
    return record;
}

struct Playback {
    // The records that SQLite plays back into the file, by where they lie.
    std::vector<size_t> played;
    // Every record that a header counts reads whole. A header's count is written with the journal's sync, before the
    // pages of the records that it counts are written to the file: a counted record that does not read is damage,
    // and the pages past it may be half-written with no undo.
    bool isWhole = true;
};

// SQLite's playback of a hot journal: header after header, each followed by as many records as it counts (none when
// it counts none), until a header does not read, a record does not read whole, or the journal ends. A record of a page
// past the file's size before the transaction is passed over.
Playback PlayBack(Bytes journal, const Layout& layout) {
    Playback playback;
    for (size_t at = 0; HasMagic(journal, at); at = AlignUp(at, layout.sectorSize)) {
        uint32_t count = BigEndian32(journal, at + 8);
        const uint32_t nonce = BigEndian32(journal, at + 12);
        if (journal.size() - at < layout.sectorSize) {
            playback.isWhole = count == 0;
            return playback;
        }
        at += layout.sectorSize;
        if (count == kCountToTheEnd) count = static_cast<uint32_t>((journal.size() - at) / layout.recordSize());
        for (uint32_t i = 0; i < count; ++i, at += layout.recordSize()) {
            if (journal.size() - at < layout.recordSize()) {
                playback.isWhole = false;
                return playback;
            }
            const uint32_t page = BigEndian32(journal, at);
            if (page > layout.initialPages && page != layout.lockPage()) continue;
            if (!ReadRecord(journal, at, layout, nonce)) {
                playback.isWhole = false;
                return playback;
            }
            playback.played.push_back(at);
        }
    }
    return playback;
}

// Every record that reads whole, wherever it lies: after each header that reads, record after record, stepping over
// one that does not read to the next header or the next record.
std::vector<Record> EveryRecord(Bytes journal, const Layout& layout) {
    std::vector<Record> records;
    uint32_t nonce = 0;
    for (size_t at = 0; at < journal.size();) {
        if (at % layout.sectorSize == 0 && HasMagic(journal, at)) {
            nonce = BigEndian32(journal, at + 12);
            at += layout.sectorSize;
        } else if (const std::optional<Record> record = ReadRecord(journal, at, layout, nonce)) {
            records.push_back(*record);
            at += layout.recordSize();
        } else {
            size_t next = AlignUp(at + 1, layout.sectorSize);
            while (next < at + layout.recordSize() && !HasMagic(journal, next)) next += layout.sectorSize;
            at = std::min(next, at + layout.recordSize());
        }
    }
    return records;
}

// The page of the file, its missing bytes as zeros, as SQLite makes them when it grows the file back to its size.
bool FileHolds(Bytes file, const Record& record) {
    const uint64_t start = uint64_t{record.page - 1} * record.image.size();
    for (size_t i = 0; i < record.image.size(); ++i) {
        const uint8_t held = start + i < file.size() ? file[start + i] : 0;
        if (held != record.image[i]) return false;
    }
    return true;
}

// The page size and the size in pages before the transaction that a page 1 gives (its size in pages only when its
// change counter vouches for it); zero for what it does not give.
std::pair<size_t, uint32_t> SizesOf(Bytes pageOne) {
    if (pageOne.size() < kFileHeaderSize) return {0, 0};
    const uint32_t field = uint32_t{pageOne[kFilePageSizeAt]} << 8 | pageOne[kFilePageSizeAt + 1];
    const bool isCounted = BigEndian32(pageOne, kChangeCounterAt) == BigEndian32(pageOne, kValidForAt);
    return {field == 1 ? 65536 : field, isCounted ? BigEndian32(pageOne, kSizeInPagesAt) : 0};
}

}  // namespace

bool IsUndoneOnlyInPart(Bytes journal, Bytes file) {
    // SQLite takes a journal whose first byte is zero for no hot journal and leaves it unplayed: so a commit in
    // journal_mode=PERSIST marks the journal done, and the records after its zeroed header are stale.
    if (journal.empty() || journal[0] == 0) return false;
    const std::optional<Layout> layout = ReadLayout(journal);
    // SQLite deletes a journal whose header does not read without playing any of it back; what follows the header
    // may be the undo of pages that were written.
    if (!layout) return journal.size() > kHeaderSize;

    const std::vector<Record> records = EveryRecord(journal, *layout);
    const auto pageOne = std::ranges::find(records, 1u, &Record::page);
    // The page size that the save has: its page 1 as the journal holds it, else as the file does. SQLite plays a
    // journal back at the journal's page size.
    const auto [pageSize, sizeInPages] = SizesOf(pageOne != records.end() ? pageOne->image : file);
    if (pageSize != 0 && pageSize != layout->pageSize) return true;
    // SQLite cuts the file to the size before the transaction that the first header gives.
    if (pageOne != records.end() && sizeInPages != 0 && sizeInPages != layout->initialPages) return true;

    const Playback playback = PlayBack(journal, *layout);
    if (!playback.isWhole) return true;
    return std::ranges::any_of(records, [&](const Record& record) {
        // SQLite journals no page past the file's size before the transaction: the header's size is damaged.
        if (record.page > layout->initialPages) return true;
        // A record that SQLite skips costs nothing when the file still holds the page as it was: its change never
        // reached the file.
        return !std::ranges::binary_search(playback.played, record.at) && !FileHolds(file, record);
    });
}

}  // namespace quindle
