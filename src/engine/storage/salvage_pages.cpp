// The reader of a damaged save: every page once, by the file format that SQLite publishes, every bound checked.
#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/storage/salvage.h"
#include "engine/storage/wal_file.h"

namespace quindle {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr std::string_view kMagic("SQLite format 3\0", 16);
constexpr size_t kFileHeaderSize = 100;
constexpr uint32_t kSmallestPage = 512;
constexpr uint32_t kLargestPage = 65536;
// The least room for cells that a page may have.
constexpr uint32_t kSmallestUsable = 480;
constexpr const char* kTableName = "prefs";
constexpr const char* kIndexName = "sqlite_autoindex_prefs_1";
// As the schema keeps it: a table of another description is not ours to read.
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

// A big-endian unsigned integer of `width` bytes at `at`, when the bytes hold it.
std::optional<uint32_t> BigEndian(Bytes bytes, size_t at, size_t width) {
    if (at > bytes.size() || bytes.size() - at < width) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | bytes[at + i];
    return value;
}

struct Varint {
    uint64_t value = 0;
    size_t size = 0;
};

std::optional<Varint> ReadVarint(Bytes bytes, size_t at) {
    uint64_t value = 0;
    for (size_t i = 0; i < 9; ++i) {
        if (at + i >= bytes.size()) return std::nullopt;
        const uint8_t byte = bytes[at + i];
        if (i == 8) return Varint{value << 8 | byte, 9};
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80)) return Varint{value, i + 1};
    }
    return std::nullopt;
}

bool IsPageSize(uint64_t size) {
    return size >= kSmallestPage && size <= kLargestPage && std::has_single_bit(size);
}

// The page size that the header gives: 1 stands for 65536.
std::optional<uint32_t> HeaderPageSize(Bytes file) {
    const std::optional<uint32_t> size = BigEndian(file, 16, 2);
    if (!size) return std::nullopt;
    const uint32_t pageSize = *size == 1 ? kLargestPage : *size;
    return IsPageSize(pageSize) ? std::optional(pageSize) : std::nullopt;
}

enum PageType : uint8_t { kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13 };
constexpr PageType kPageTypes[] = {kTableLeaf, kTableInterior, kIndexLeaf, kIndexInterior};

bool IsPageType(uint8_t type) {
    return std::ranges::find(kPageTypes, type) != std::end(kPageTypes);
}
bool IsTable(uint8_t type) {
    return type == kTableInterior || type == kTableLeaf;
}
bool IsLeaf(uint8_t type) {
    return type == kIndexLeaf || type == kTableLeaf;
}

// How much of a payload of `size` bytes a cell holds on its own page; the rest goes on in overflow pages.
uint64_t LocalSize(uint64_t size, uint8_t type, uint32_t usable) {
    const uint64_t most = type == kTableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    const uint64_t least = (usable - 12) * 32 / 255 - 23;
    if (size <= most) return size;
    const uint64_t local = least + (size - least) % (usable - 4);
    return local <= most ? local : least;
}

// Where a cell whose payload of `size` bytes begins at `payloadAt` ends on its page: past its local part, and past the
// number of its first overflow page when it has one.
uint64_t CellEnd(size_t payloadAt, uint64_t size, uint8_t type, uint32_t usable) {
    const uint64_t local = LocalSize(size, type, usable);
    return payloadAt + local + (local < size ? 4 : 0);
}

std::optional<uint64_t> BodySize(uint64_t type) {
    constexpr uint64_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 10) return kSizes[type];
    if (type < 12) return std::nullopt;
    return (type - 12) / 2;
}

// The most columns of a record of ours (the schema's five), and the largest value a record of ours may hold.
constexpr int kMostColumns = 5;
constexpr uint64_t kLargestBody = uint64_t{1} << 32;

// The record whose header begins at `at`, as its header describes it, without reading its bodies.
struct RecordShape {
    // The header and the bodies that its serial types give; none past the most columns of a record of ours.
    std::optional<uint64_t> size;
    // A header that ends after the two columns of the table's and the index's records, or fewer, is one that SQLite
    // reads to its end, and whose size it holds against the cell's.
    bool isShort = false;
};

std::optional<RecordShape> ReadRecordShape(Bytes usableBytes, size_t at) {
    const std::optional<Varint> headerSize = ReadVarint(usableBytes, at);
    if (!headerSize || headerSize->value < headerSize->size || headerSize->value > usableBytes.size() - at) {
        return std::nullopt;
    }
    const Bytes header = usableBytes.first(at + static_cast<size_t>(headerSize->value));
    uint64_t size = headerSize->value;
    size_t next = at + headerSize->size;
    int column = 0;
    for (; next < header.size(); ++column) {
        if (column == kMostColumns) return RecordShape{};
        const std::optional<Varint> type = ReadVarint(header, next);
        if (!type) return std::nullopt;
        next += type->size;
        const std::optional<uint64_t> body = BodySize(type->value);
        if (!body || *body > kLargestBody) return std::nullopt;
        size += *body;
    }
    return RecordShape{.size = size, .isShort = column <= 2};
}

// A cell of a b-tree page, as its bytes lay it out on the page.
struct Cell {
    size_t at = 0;
    uint32_t child = 0;
    int64_t rowid = 0;
    // As read: the record's own size, where the cell's declared size disagrees with it and the record is trusted.
    uint64_t payloadSize = 0;
    size_t payloadAt = 0;
    // The record that the payload begins with, as its header describes it.
    std::optional<RecordShape> record;
    size_t end = 0;
    // The cell runs past the end of its page: it reads, as in SQLite, as far as the page goes, and no further.
    bool isCut = false;
    // The cell reads whole: its declared size is its record's, and it lies within the page.
    bool isSure = false;
    // The cell's declared size and its record's disagree and nothing tells which is right: only its name is read.
    bool isNameOnly = false;
};

// The cell at `at`, read as a cell of a page of `type` in a save of `pages` pages.
std::optional<Cell> ReadCell(Bytes usableBytes, uint8_t type, size_t at, uint32_t pages) {
    Cell cell{.at = at};
    size_t next = at;
    const auto isPage = [&](uint32_t page) { return page >= 2 && page <= pages; };
    if (!IsLeaf(type)) {
        const std::optional<uint32_t> child = BigEndian(usableBytes, next, 4);
        if (!child) return std::nullopt;
        cell.child = *child;
        next += 4;
    }
    if (type == kTableInterior) {
        const std::optional<Varint> rowid = ReadVarint(usableBytes, next);
        if (!rowid) return std::nullopt;
        cell.rowid = static_cast<int64_t>(rowid->value);
        cell.end = next + rowid->size;
        cell.isSure = isPage(cell.child);
        return cell;
    }
    const std::optional<Varint> size = ReadVarint(usableBytes, next);
    if (!size) return std::nullopt;
    next += size->size;
    cell.payloadSize = size->value;
    if (type == kTableLeaf) {
        const std::optional<Varint> rowid = ReadVarint(usableBytes, next);
        if (!rowid) return std::nullopt;
        cell.rowid = static_cast<int64_t>(rowid->value);
        next += rowid->size;
    }
    cell.payloadAt = next;
    const uint64_t end = CellEnd(next, cell.payloadSize, type, static_cast<uint32_t>(usableBytes.size()));
    cell.isCut = end > usableBytes.size();
    cell.end = cell.isCut ? usableBytes.size() : static_cast<size_t>(end);
    cell.record = ReadRecordShape(usableBytes, next);
    cell.isSure =
        !cell.isCut && cell.record && cell.record->size == cell.payloadSize && (IsLeaf(type) || isPage(cell.child));
    return cell;
}

// Whether a cell that does not read whole is one whose declared size and record disagree, as SQLite finds them.
bool IsAtOddsWithItsRecord(const Cell& cell) {
    return cell.record && cell.record->isShort && cell.record->size != cell.payloadSize;
}

// A cell whose declared size and record disagree, settled by the room that it has up to `boundary`, where the next
// cell or the end of the page is. A record is read by its header: a cell whose declared size runs past that room, or
// past the page, is read as its record's size; one whose record ends just where the room does is read so too.
// Otherwise nothing tells whether the size or the record's header is the damaged one, and only the name is read,
// never a value that may be another cell's bytes. Answers whether anything of the cell is read.
bool SettleCell(Cell& cell, uint8_t type, size_t boundary, uint32_t usable) {
    const uint64_t recordSize = *cell.record->size;
    const uint64_t declaredEnd = CellEnd(cell.payloadAt, cell.payloadSize, type, usable);
    const uint64_t recordEnd = CellEnd(cell.payloadAt, recordSize, type, usable);
    if (recordEnd <= boundary && (recordEnd == boundary || (recordSize < cell.payloadSize && declaredEnd > boundary))) {
        cell.payloadSize = recordSize;
        cell.end = static_cast<size_t>(recordEnd);
        cell.isCut = false;
        return true;
    }
    cell.isNameOnly = true;
    cell.end = static_cast<size_t>(std::min<uint64_t>({boundary, declaredEnd, recordEnd}));
    return cell.end > cell.payloadAt;
}

// The cells of a b-tree page and where they are; only what lies within the page's usable bytes.
struct BtreePage {
    uint8_t type = 0;
    // Each cell once, and no two that overlap.
    std::vector<Cell> cells;
    std::vector<uint32_t> children;
    // How many cells read whole.
    size_t sureCells = 0;
    // Every cell pointer leads to a cell of its own that reads whole, past the cell pointers and within the page.
    bool isSound = false;
    // The page's cells reach past its first half, as those of a page of this size do (cells fill a page from its end).
    bool usesSecondHalf = false;
};

// Whether [start, end) overlaps a cell already taken, by where each begins and ends.
bool Overlaps(const std::map<size_t, size_t>& taken, size_t start, size_t end) {
    const auto after = taken.lower_bound(start);
    if (after != taken.end() && after->first < end) return true;
    return after != taken.begin() && std::prev(after)->second > start;
}

// The page read as a page of `type` whose header begins at `headerAt`, in a save of `pages` pages. Each cell is read
// once, however many pointers lead to it. Cells that overlap are read as SQLite reads them, each that reads whole,
// but only up to as many bytes again as the page holds: whatever the pointers, no more than twice the page is read.
// The start of the content area, the first freeblock and the fragment count that the header gives only matter to a
// writer; a cell count that runs past the room of the cell pointers is read as far as the pointers lead to cells that
// read whole and lie past them.
std::optional<BtreePage> ReadBtreePageAs(Bytes page, size_t headerAt, uint32_t usable, uint8_t type, uint32_t pages) {
    const size_t headerSize = IsLeaf(type) ? 8 : 12;
    if (page.size() < usable || headerAt + headerSize > usable) return std::nullopt;
    const Bytes usableBytes = page.first(usable);
    const uint32_t count = *BigEndian(usableBytes, headerAt + 3, 2);
    const size_t pointersAt = headerAt + headerSize;
    BtreePage btree{.type = type};
    // The cells read that overlap none, by where each begins and ends, and where every cell read begins.
    std::map<size_t, size_t> taken;
    std::set<size_t> starts;
    std::vector<Cell> doubtful;
    std::vector<bool> seen(page.size());
    bool isEverySure = true;
    size_t lowest = usable;
    size_t overlapping = usable;
    size_t pointers = 0;
    for (; pointers < count && pointersAt + 2 * (pointers + 1) <= lowest; ++pointers) {
        // As SQLite reads it: only the bits within a page count, so that a flip of a higher one loses no cell.
        const uint32_t pointer = *BigEndian(usableBytes, pointersAt + 2 * pointers, 2) & (page.size() - 1);
        const std::optional<Cell> cell = pointer >= pointersAt + 2 * (pointers + 1) && !seen[pointer]
                                             ? ReadCell(usableBytes, type, pointer, pages)
                                             : std::nullopt;
        seen[pointer] = true;
        if (!cell) {
            isEverySure = false;
            continue;
        }
        const bool isOverlapping = Overlaps(taken, cell->at, cell->end);
        if (cell->isSure && (!isOverlapping || cell->end - cell->at <= overlapping)) {
            if (isOverlapping) {
                overlapping -= cell->end - cell->at;
                isEverySure = false;
            } else {
                taken.emplace(cell->at, cell->end);
            }
            starts.insert(cell->at);
            lowest = std::min(lowest, cell->at);
            btree.cells.push_back(*cell);
            continue;
        }
        isEverySure = false;
        doubtful.push_back(*cell);
    }
    btree.sureCells = btree.cells.size();
    btree.isSound = isEverySure && pointers == count;
    // The cells that do not read whole, each in the room that the cells that do leave it.
    // Any other is read as SQLite reads it, as far as the page goes.
    const size_t pointersEnd = pointersAt + 2 * pointers;
    std::ranges::sort(doubtful, {}, &Cell::at);
    for (Cell& cell : doubtful) {
        if (cell.at < pointersEnd) continue;
        const bool isAtOdds = IsAtOddsWithItsRecord(cell);
        if (isAtOdds) {
            const auto next = starts.upper_bound(cell.at);
            if (!SettleCell(cell, type, next == starts.end() ? usable : *next, usable)) continue;
        }
        const bool isOverlapping = Overlaps(taken, cell.at, cell.end);
        if (isOverlapping && (isAtOdds || cell.end - cell.at > overlapping)) continue;
        if (isOverlapping) {
            overlapping -= cell.end - cell.at;
        } else {
            taken.emplace(cell.at, cell.end);
        }
        starts.insert(cell.at);
        btree.cells.push_back(cell);
    }
    for (const Cell& cell : btree.cells) {
        btree.usesSecondHalf = btree.usesSecondHalf || cell.end > page.size() / 2;
        if (!IsLeaf(type)) btree.children.push_back(cell.child);
    }
    if (!IsLeaf(type)) btree.children.push_back(*BigEndian(usableBytes, headerAt + 8, 4));
    if (count == 0) btree.usesSecondHalf = true;
    return btree;
}

// The page read as the type that its header gives.
std::optional<BtreePage> ReadBtreePage(Bytes page, size_t headerAt, uint32_t usable, uint32_t pages) {
    if (headerAt >= page.size() || !IsPageType(page[headerAt])) return std::nullopt;
    return ReadBtreePageAs(page, headerAt, usable, page[headerAt], pages);
}

// A page is known by the shape of its cells, not its type byte alone: one whose cells do not all read whole as its
// header's type is read as the type under which most of them do.
std::optional<BtreePage> ReadPageByShape(Bytes page, uint32_t usable, uint32_t pages) {
    std::optional<BtreePage> best = ReadBtreePage(page, 0, usable, pages);
    if (best && best->isSound) return best;
    for (const PageType type : kPageTypes) {
        if (best && best->type == type) continue;
        std::optional<BtreePage> tried = ReadBtreePageAs(page, 0, usable, type, pages);
        if (tried && tried->sureCells > (best ? best->sureCells : 0)) {
            best = std::move(tried);
            best->isSound = false;
        }
    }
    return best;
}

// Whether the page begins as a b-tree page of its size does, by its header and cell pointers alone: a type, a cell
// count whose pointers fit, each pointer (its bits within the page, as they are read) past them, and one past the
// page's first half, as those of a page of this size are (cells fill a page from its end).
bool LooksLikeBtreePage(Bytes page, size_t headerAt) {
    if (headerAt >= page.size() || !IsPageType(page[headerAt])) return false;
    const size_t pointersAt = headerAt + (IsLeaf(page[headerAt]) ? 8 : 12);
    const std::optional<uint32_t> count = BigEndian(page, headerAt + 3, 2);
    if (!count || pointersAt + 2 * size_t{*count} > page.size()) return false;
    const size_t pointersEnd = pointersAt + 2 * size_t{*count};
    bool usesSecondHalf = *count == 0;
    for (size_t i = 0; i < *count; ++i) {
        const uint32_t pointer = *BigEndian(page, pointersAt + 2 * i, 2) & (page.size() - 1);
        if (pointer < pointersEnd) return false;
        usesSecondHalf = usesSecondHalf || pointer >= page.size() / 2;
    }
    return usesSecondHalf;
}

// How many bytes of the file lie in pages of `pageSize` that `isPage` takes, given a page, where its header begins
// and the number of pages.
template <typename IsPage>
size_t BytesInPages(Bytes file, uint32_t pageSize, IsPage isPage) {
    size_t score = 0;
    const uint32_t pages = static_cast<uint32_t>(file.size() / pageSize);
    for (size_t page = 1; page * pageSize <= file.size(); ++page) {
        if (isPage(file.subspan((page - 1) * pageSize, pageSize), page == 1 ? kFileHeaderSize : 0, pages)) {
            score += pageSize;
        }
    }
    return score;
}

// The page size that most of the file reads in, when the header's cannot be trusted (of equal scores, the smaller).
// Each size is scored by the pages' headers and cell pointers first, then, from the best on, by those of its pages
// whose cells also all read whole, as long as a size's first score can still beat the best second one.
std::optional<uint32_t> PageSizeFromThePages(Bytes file) {
    struct Scored {
        uint32_t size;
        size_t score;
    };
    std::vector<Scored> sizes;
    for (uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
        sizes.push_back({size, BytesInPages(file, size, [](Bytes page, size_t headerAt, uint32_t) {
                             return LooksLikeBtreePage(page, headerAt);
                         })});
    }
    std::ranges::stable_sort(sizes, std::greater{}, &Scored::score);
    std::optional<uint32_t> best;
    size_t bestScore = 0;
    for (const Scored& tried : sizes) {
        if (tried.score == 0 || tried.score < bestScore || (best && tried.score == bestScore && tried.size > *best)) {
            continue;
        }
        const size_t score = BytesInPages(file, tried.size, [&](Bytes page, size_t headerAt, uint32_t pages) {
            if (!LooksLikeBtreePage(page, headerAt)) return false;
            const std::optional<BtreePage> btree = ReadBtreePage(page, headerAt, tried.size, pages);
            return btree && btree->isSound && btree->usesSecondHalf;
        });
        if (score > bestScore || (score == bestScore && best && tried.size < *best)) {
            best = tried.size;
            bestScore = score;
        }
    }
    return best;
}

// The pages of the save as the newest whole transaction left them.
struct SaveImage {
    uint32_t pageSize = 0;
    uint32_t usable = 0;
    // By page number from 1; null where neither the file nor its journal holds a whole page.
    std::vector<const uint8_t*> pages;
    // A journal that was cut short by damage while frames of the same journal follow.
    bool isJournalDamaged = false;

    uint32_t count() const { return static_cast<uint32_t>(pages.size() - 1); }
    bool Has(uint64_t number) const { return number >= 1 && number < pages.size() && pages[number]; }
    Bytes Page(uint32_t number) const { return Has(number) ? Bytes(pages[number], pageSize) : Bytes(); }
};

// The committed frames of the journal over the file's pages, as SQLite would read them.
SaveImage BuildImage(Bytes file, const WalContents& wal, uint32_t pageSize, uint32_t reserved) {
    SaveImage image{.pageSize = pageSize, .usable = pageSize - reserved, .isJournalDamaged = wal.isCutShort};
    const size_t filePages = file.size() / pageSize;
    image.pages.assign(filePages + 1, nullptr);
    for (size_t page = 1; page <= filePages; ++page) image.pages[page] = file.data() + (page - 1) * pageSize;
    if (!wal.pageSize) return image;
    if (*wal.pageSize != pageSize) {
        image.isJournalDamaged = true;
        return image;
    }
    if (!wal.committedSize) return image;
    // No page beyond those that the file and the journal hold can be read; a larger size is damage.
    const size_t most = filePages + wal.committed.size();
    if (*wal.committedSize > most) image.isJournalDamaged = true;
    image.pages.resize(std::min<size_t>(*wal.committedSize, most) + 1, nullptr);
    for (const WalFrame& frame : wal.committed) {
        if (frame.page < image.pages.size()) image.pages[frame.page] = frame.bytes.data();
    }
    return image;
}

// One column of a record: its serial type and where its bytes are.
struct Column {
    uint64_t type = 0;
    size_t at = 0;
    size_t size = 0;
};

enum class RecordRead { Unreadable, Loose, Exact };

// The first `columns.size()` columns of a record whose header lies in `read` and whose bodies end within `size`; a body
// may lie beyond `read`, in overflow pages that could not be read. Columns that the record lacks are NULL. The record
// is read as SQLite reads it, and is exact when it has just those columns and they fill it, as a sound row's do; a
// record whose header is read to its end must be filled by its columns.
RecordRead ReadRecord(Bytes read, uint64_t size, std::span<Column> columns) {
    const std::optional<Varint> headerSize = ReadVarint(read, 0);
    if (!headerSize || headerSize->value < headerSize->size || headerSize->value > read.size() ||
        headerSize->value > size) {
        return RecordRead::Unreadable;
    }
    const Bytes header = read.first(static_cast<size_t>(headerSize->value));
    size_t at = headerSize->size;
    uint64_t body = headerSize->value;
    size_t count = 0;
    // Past the columns wanted, the header is not read, as SQLite does not read it.
    for (; at < header.size() && count < columns.size(); ++count) {
        const std::optional<Varint> type = ReadVarint(header, at);
        if (!type) return RecordRead::Unreadable;
        at += type->size;
        const std::optional<uint64_t> bodySize = BodySize(type->value);
        if (!bodySize || *bodySize > size - body) return RecordRead::Unreadable;
        columns[count] = {type->value, static_cast<size_t>(body), static_cast<size_t>(*bodySize)};
        body += *bodySize;
    }
    for (size_t rest = count; rest < columns.size(); ++rest) columns[rest] = {0, static_cast<size_t>(body), 0};
    // A header read to its end describes the whole record.
    if (at < header.size()) return RecordRead::Loose;
    if (body != size) return RecordRead::Unreadable;
    return count == columns.size() ? RecordRead::Exact : RecordRead::Loose;
}

bool IsRead(const Column& column, Bytes read) {
    return column.at <= read.size() && read.size() - column.at >= column.size;
}
bool IsText(const Column& column) {
    return column.type >= 13 && column.type % 2 == 1;
}
bool IsInteger(const Column& column) {
    return (column.type >= 1 && column.type <= 6) || column.type == 8 || column.type == 9;
}

std::string TextOf(const Column& column, Bytes read) {
    return std::string(reinterpret_cast<const char*>(read.data() + column.at), column.size);
}

int64_t IntegerOf(const Column& column, Bytes read) {
    if (column.type == 8 || column.type == 9) return static_cast<int64_t>(column.type - 8);
    uint64_t value = read[column.at] & 0x80 ? ~uint64_t{0} : 0;
    for (size_t i = 0; i < column.size; ++i) value = value << 8 | read[column.at + i];
    return static_cast<int64_t>(value);
}

enum class ValueRead { Value, Null, Unreadable };

ValueRead ValueOf(const Column& column, Bytes read, std::optional<PrefValue>& value) {
    if (column.type == 0) return ValueRead::Null;
    if (!IsRead(column, read)) return ValueRead::Unreadable;
    if (IsInteger(column)) {
        value = IntegerOf(column, read);
    } else if (column.type == 7) {
        uint64_t bits = 0;
        for (size_t i = 0; i < 8; ++i) bits = bits << 8 | read[column.at + i];
        value = std::bit_cast<double>(bits);
    } else {
        // A blob reads as the text of its bytes, as the sound save's reading does.
        value = TextOf(column, read);
    }
    return ValueRead::Value;
}

// Whether the page begins as the first page of a save does.
bool IsFirstPage(Bytes page) {
    return std::string_view(reinterpret_cast<const char*>(page.data()), std::min(page.size(), kMagic.size())) == kMagic;
}

// What each page is to the save.
enum class Role : uint8_t { Unknown, Free, TablePage, IndexPage, Overflow, BrokenOverflow };

// The rowids that a leaf of the table's tree holds: those above `low`, up to `high`.
struct RowidRange {
    int64_t low = 0;
    int64_t high = 0;
};

class PageReader {
public:
    explicit PageReader(const SaveImage& image)
        : _image(image), _btrees(image.pages.size()), _roles(image.pages.size()), _reached(image.pages.size()) {}

    SavePages Read(std::optional<uint32_t> tableRoot, std::optional<uint32_t> indexRoot, bool isSchemaSound) {
        for (uint32_t page = 1; page <= _image.count(); ++page) {
            const Bytes bytes = _image.Page(page);
            // A page of ours is read wherever it lies, in the first page's place too when it begins as one; the first
            // page itself, which holds the schema after the file's header, is not a page of the table's.
            if (bytes.empty() || IsFirstPage(bytes) || (page == 1 && !IsPageType(bytes[0]))) {
                continue;
            }
            _btrees[page] = ReadPageByShape(bytes, _image.usable, _image.count());
        }
        size_t cells = 0;
        for (const std::optional<BtreePage>& btree : _btrees)
            cells += btree && btree->type == kTableLeaf ? btree->cells.size() : 0;
        _read.rows.reserve(cells);
        std::vector<bool> live(_image.pages.size());
        // A root that a damaged schema moved leads to a part of its tree alone, whose root is another page's child.
        const bool isTableRootTrue = tableRoot && IsNoPagesChild(*tableRoot);
        if (tableRoot) WalkTree(*tableRoot, true, live);
        const bool isIndexTreeSound = indexRoot && WalkTree(*indexRoot, false, live) && IsNoPagesChild(*indexRoot);
        // The game's writes zero the pages they free, and a sound save whose free pages hold anything else is
        // vacuumed at launch. More than one leaf page of the freelist that holds anything is the mark of another
        // writer, whose free pages hold deleted rows; one alone may be a live leaf that damage moved there or named
        // there.
        const std::optional<size_t> freeHolding = MarkFreePages(live);
        const bool isFreeRead = !freeHolding || *freeHolding <= 1;
        if (isTableRootTrue) ReachTable(*tableRoot);
        std::ranges::sort(_claimed, {}, &RowidRange::low);
        for (uint32_t page = 1; page <= _image.count(); ++page) {
            if (!_btrees[page]) continue;
            // Otherwise every page of ours is read, wherever it lies and whatever names it. A free page of the index
            // that holds entries is one freed by another writer, when the index is whole without it.
            if (_roles[page] == Role::Free && (!isFreeRead || (!IsTable(_btrees[page]->type) && isIndexTreeSound))) {
                continue;
            }
            ReadCells(page);
        }
        bool isEveryPageRead = isSchemaSound && !_isCellUnreadable;
        for (uint32_t page = 2; page <= _image.count(); ++page) {
            isEveryPageRead = isEveryPageRead && _roles[page] != Role::Unknown && _roles[page] != Role::BrokenOverflow;
        }
        // A damaged schema may have described more than the two trees it still names. A table read whole is not
        // enough: a damaged name of its own may stand for a name that only a page that did not read still held.
        _read.isEveryNameRead = !_image.isJournalDamaged && isSchemaSound && isEveryPageRead;
        return std::move(_read);
    }

private:
    // Marks the pages reached from `root` through sound interior pages of that tree. Answers whether each page
    // reached is a sound page of the tree, reached once.
    bool WalkTree(uint32_t root, bool isTable, std::vector<bool>& live) {
        bool isSound = true;
        std::vector<uint32_t> next{root};
        std::vector<bool> reached(_image.pages.size());
        while (!next.empty()) {
            const uint32_t page = next.back();
            next.pop_back();
            if (page < 2 || page > _image.count() || reached[page]) {
                isSound = false;
                continue;
            }
            reached[page] = true;
            const std::optional<BtreePage>& btree = _btrees[page];
            if (!btree || IsTable(btree->type) != isTable || !btree->isSound) {
                isSound = false;
                if (!btree || IsTable(btree->type) != isTable) continue;
            }
            live[page] = true;
            next.insert(next.end(), btree->children.begin(), btree->children.end());
        }
        return isSound;
    }

    // Marks the pages that the table's tree reaches from its true root through sound interior pages, each with the
    // rowids that the keys of the pages above it leave it. A sound leaf that holds just such rowids is the one place
    // of those rowids: a row of them on a free page is a deleted one.
    void ReachTable(uint32_t root) {
        struct Step {
            uint32_t page;
            RowidRange range;
        };
        std::vector<Step> next{{root, {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}}};
        while (!next.empty()) {
            const Step step = next.back();
            next.pop_back();
            if (step.page < 2 || step.page > _image.count() || _reached[step.page]) continue;
            const std::optional<BtreePage>& btree = _btrees[step.page];
            if (!btree || !IsTable(btree->type)) continue;
            _reached[step.page] = true;
            if (btree->type == kTableLeaf) {
                const bool isInRange = std::ranges::all_of(btree->cells, [&](const Cell& cell) {
                    return cell.rowid > step.range.low && cell.rowid <= step.range.high;
                });
                if (btree->isSound && isInRange) _claimed.push_back(step.range);
                continue;
            }
            if (!btree->isSound) continue;
            int64_t low = step.range.low;
            for (const Cell& cell : btree->cells) {
                const int64_t high = std::min(step.range.high, cell.rowid);
                if (high > low) next.push_back({cell.child, {low, high}});
                low = std::max(low, high);
            }
            if (step.range.high > low) next.push_back({btree->children.back(), {low, step.range.high}});
        }
    }

    // Whether a sound leaf that the table's tree reaches is the place of this rowid.
    bool IsClaimed(int64_t rowid) const {
        const auto after = std::ranges::lower_bound(_claimed, rowid, {}, &RowidRange::low);
        return after != _claimed.begin() && rowid <= std::prev(after)->high;
    }

    // The header's freelist, checked: each page in range, no loop, counts that fit. A page that a tree reaches is in
    // use whatever a damaged freelist says. Answers, when the list reads whole to its end (every page in the file,
    // none twice, none that a tree reaches, as many as the header counts), how many of its leaf pages hold anything
    // but zeros. A trunk page tells nothing: past its list it keeps the numbers of the pages taken from it.
    std::optional<size_t> MarkFreePages(const std::vector<bool>& live) {
        const Bytes first = _image.Page(1);
        const std::optional<uint32_t> firstTrunk = BigEndian(first, 32, 4);
        const std::optional<uint32_t> total = BigEndian(first, 36, 4);
        if (!firstTrunk || !total) return std::nullopt;
        std::vector<bool> seen(_image.pages.size());
        bool isSound = true;
        size_t holding = 0;
        const auto mark = [&](uint32_t page, bool isTrunk) {
            if (!_image.Has(page) || page < 2 || live[page] || seen[page]) {
                isSound = false;
                if (page >= 2 && page <= _image.count() && !live[page]) _roles[page] = Role::Free;
                return;
            }
            seen[page] = true;
            _roles[page] = Role::Free;
            holding += !isTrunk && std::ranges::any_of(_image.Page(page).first(_image.usable),
                                                       [](uint8_t byte) { return byte != 0; });
        };
        uint64_t counted = 0;
        for (uint32_t trunk = *firstTrunk; trunk != 0;) {
            if (!_image.Has(trunk) || trunk < 2 || seen[trunk] || live[trunk]) return std::nullopt;
            const Bytes page = _image.Page(trunk);
            const uint32_t leaves = *BigEndian(page, 4, 4);
            counted += 1 + uint64_t{leaves};
            if (leaves > _image.usable / 4 - 2 || counted > *total) return std::nullopt;
            mark(trunk, true);
            for (uint32_t leaf = 0; leaf < leaves; ++leaf) mark(*BigEndian(page, 8 + 4 * leaf, 4), false);
            trunk = *BigEndian(page, 0, 4);
        }
        return isSound && counted == *total ? std::optional(holding) : std::nullopt;
    }

    // Whether no b-tree page of the file, in use or not, has `root` among its children, as a true root.
    bool IsNoPagesChild(uint32_t root) const {
        return std::ranges::none_of(_btrees, [&](const std::optional<BtreePage>& btree) {
            return btree && std::ranges::find(btree->children, root) != btree->children.end();
        });
    }

    // The payload of a cell: from its page, and on through its overflow pages while they hold together. Answers
    // whether it is whole; `read` holds as much of it as could be read.
    bool ReadPayload(Bytes page, const Cell& cell, uint8_t type, std::vector<uint8_t>& joined, Bytes& read) {
        if (cell.isCut || cell.isNameOnly) {
            read = page.subspan(cell.payloadAt, cell.end - cell.payloadAt);
            return false;
        }
        const uint64_t local = LocalSize(cell.payloadSize, type, _image.usable);
        read = page.subspan(cell.payloadAt, static_cast<size_t>(local));
        if (local == cell.payloadSize) return true;
        joined.assign(read.begin(), read.end());
        uint64_t left = cell.payloadSize - local;
        std::vector<uint32_t> chain;
        uint32_t next = *BigEndian(page, cell.payloadAt + local, 4);
        bool isWhole = true;
        while (left > 0) {
            // Never a page of a tree, the first page wherever it lies, a free page, or one that another chain holds.
            if (!_image.Has(next) || next < 2 || _btrees[next] || _roles[next] != Role::Unknown ||
                IsFirstPage(_image.Page(next))) {
                isWhole = false;
                break;
            }
            const Bytes overflow = _image.Page(next);
            chain.push_back(next);
            _roles[next] = Role::BrokenOverflow;
            const size_t take = static_cast<size_t>(std::min<uint64_t>(left, _image.usable - 4));
            joined.insert(joined.end(), overflow.begin() + 4, overflow.begin() + 4 + take);
            left -= take;
            next = *BigEndian(overflow, 0, 4);
            // The last page of a chain points nowhere. One that points on is damaged, though SQLite reads the value
            // from it as it stands, and so does the salvage: the row is kept, but its page is not whole.
            isWhole = isWhole && (left > 0 || next == 0);
        }

        if (isWhole) {
            for (const uint32_t page : chain) _roles[page] = Role::Overflow;
        }
        read = joined;
        return isWhole;
    }

    void ReadCells(uint32_t number) {
        const BtreePage& btree = *_btrees[number];
        const Bytes page = _image.Page(number);
        // A free page of the table that holds rows is one that another writer freed, or a live leaf that damage
        // moved there: a row of rowids that a sound leaf of the tree holds is a deleted one.
        const bool isFree = _roles[number] == Role::Free;
        bool isWhole = btree.isSound;
        std::vector<uint8_t> joined;
        for (const Cell& cell : btree.cells) {
            if (btree.type == kTableInterior || (isFree && btree.type == kTableLeaf && IsClaimed(cell.rowid))) continue;
            Bytes read;
            const bool isPayloadWhole = ReadPayload(page, cell, btree.type, joined, read);
            std::array<Column, 2> columns;
            const RecordRead record =
                ReadRecord(read, cell.isNameOnly ? *cell.record->size : cell.payloadSize, columns);
            if (btree.type == kTableLeaf) {
                isWhole = ReadRow(cell, _reached[number], read, record, columns) && isPayloadWhole && isWhole;
            } else {
                isWhole = !cell.isNameOnly && ReadEntry(number, read, record, columns) && isPayloadWhole && isWhole;
            }
        }
        _isCellUnreadable = _isCellUnreadable || !isWhole;
        // A page of ours is what reads as one, wherever it lies: a damaged interior page must not hide it.
        if (_roles[number] == Role::Unknown && isWhole) {
            _roles[number] = IsTable(btree.type) ? Role::TablePage : Role::IndexPage;
        }
    }

    // A row of (text name, value). Answers whether it read whole, in the shape of a sound row.
    bool ReadRow(const Cell& cell, bool isReached, Bytes read, RecordRead record,
                 const std::array<Column, 2>& columns) {
        if (record == RecordRead::Unreadable) return false;
        TableRow row{.rowid = cell.rowid, .isReached = isReached};
        const bool isNameRead = IsText(columns[0]) && IsRead(columns[0], read);
        if (isNameRead) row.name = TextOf(columns[0], read);
        const ValueRead value = cell.isNameOnly ? ValueRead::Unreadable : ValueOf(columns[1], read, row.value);
        if (row.name || row.value) _read.rows.push_back(std::move(row));
        return isNameRead && value != ValueRead::Unreadable && record == RecordRead::Exact;
    }

    // An entry of (text name, integer rowid). Answers whether it read whole.
    bool ReadEntry(uint32_t page, Bytes read, RecordRead record, const std::array<Column, 2>& columns) {
        if (record != RecordRead::Exact || !IsText(columns[0]) || !IsInteger(columns[1]) || !IsRead(columns[0], read) ||
            !IsRead(columns[1], read)) {
            return false;
        }
        _read.entries.push_back({TextOf(columns[0], read), IntegerOf(columns[1], read), page});
        return true;
    }

    const SaveImage& _image;
    std::vector<std::optional<BtreePage>> _btrees;
    std::vector<Role> _roles;
    // The pages that the table's tree reaches, and the rowids of its sound leaves, by their lowest.
    std::vector<bool> _reached;
    std::vector<RowidRange> _claimed;
    bool _isCellUnreadable = false;
    SavePages _read;
};

// Where the schema on page 1 puts the table and its key index. Sound when it reads whole and names both, each at
// a page of its kind.
struct Schema {
    std::optional<uint32_t> tableRoot;
    std::optional<uint32_t> indexRoot;
    bool isSound = false;
};

Schema ReadSchema(const SaveImage& image) {
    Schema schema;
    bool isWhole = true;
    bool isEmpty = true;
    std::vector<uint32_t> next{1};
    std::vector<bool> reached(image.pages.size());
    std::vector<uint8_t> joined;
    while (!next.empty()) {
        const uint32_t number = next.back();
        next.pop_back();
        if (!image.Has(number) || reached[number]) {
            isWhole = false;
            continue;
        }
        reached[number] = true;
        const Bytes page = image.Page(number);
        const std::optional<BtreePage> btree =
            ReadBtreePage(page, number == 1 ? kFileHeaderSize : 0, image.usable, image.count());
        if (!btree || !IsTable(btree->type)) {
            isWhole = false;
            continue;
        }
        isWhole = isWhole && btree->isSound;
        next.insert(next.end(), btree->children.begin(), btree->children.end());
        if (btree->type != kTableLeaf) continue;
        for (const Cell& cell : btree->cells) {
            isEmpty = false;
            // The schema's rows are short: none goes on in overflow pages.
            const uint64_t local = LocalSize(cell.payloadSize, btree->type, image.usable);
            const Bytes read = page.subspan(cell.payloadAt, cell.isCut ? 0 : static_cast<size_t>(local));
            std::array<Column, 5> columns;
            if (cell.isCut || cell.isNameOnly || local != cell.payloadSize ||
                ReadRecord(read, cell.payloadSize, columns) != RecordRead::Exact ||
                !std::ranges::all_of(columns, [&](const Column& column) { return IsRead(column, read); }) ||
                !IsText(columns[0]) || !IsText(columns[1]) || !IsInteger(columns[3])) {
                isWhole = false;
                continue;
            }
            const std::string type = TextOf(columns[0], read);
            const std::string name = TextOf(columns[1], read);
            const int64_t root = IntegerOf(columns[3], read);
            const std::optional<std::string> sql =
                IsText(columns[4]) ? std::optional(TextOf(columns[4], read)) : std::nullopt;
            const bool isOurs = IsText(columns[2]) && TextOf(columns[2], read) == kTableName;
            if (root < 2 || root > image.count() || !isOurs) continue;
            if (type == "table" && name == kTableName && sql == kTableSql) {
                schema.tableRoot = static_cast<uint32_t>(root);
            }
            if (type == "index" && name == kIndexName && columns[4].type == 0) {
                schema.indexRoot = static_cast<uint32_t>(root);
            }
        }
    }
    // A root that reads as a page of the other kind is a damaged schema's; one that does not read is a damaged page.
    const auto isRootOf = [&](std::optional<uint32_t>& root, bool isTable) {
        if (!root) return false;
        const std::optional<BtreePage> btree = ReadBtreePage(image.Page(*root), 0, image.usable, image.count());
        if (!btree || IsTable(btree->type) == isTable) return true;
        root.reset();
        return false;
    };
    const bool isTableFound = isRootOf(schema.tableRoot, true);
    const bool isIndexFound = isRootOf(schema.indexRoot, false);
    // A save that has never been written holds no table yet.
    schema.isSound = isWhole && ((isTableFound && isIndexFound) || isEmpty);
    return schema;
}

}  // namespace

SavePages ReadSavePages(std::string_view fileText, std::string_view walText) {
    const Bytes file(reinterpret_cast<const uint8_t*>(fileText.data()), fileText.size());
    const Bytes wal(reinterpret_cast<const uint8_t*>(walText.data()), walText.size());
    const bool isMagicSound = fileText.starts_with(kMagic);
    const std::optional<uint32_t> headerSize = HeaderPageSize(file);
    const WalContents walContents = ReadWal(wal);
    const std::optional<uint32_t> reserved = BigEndian(file, 20, 1);
    std::optional<SaveImage> image;
    Schema schema;
    // Answers whether the schema reads soundly in pages of `size`; keeps the first image tried, or the first sound.
    const auto tryPageSize = [&](uint32_t size) {
        // The game's saves reserve no room at the end of their pages, and a damaged byte must not cut every cell
        // short: the room that the header reserves is tried only when the schema does not read without it.
        for (const uint32_t end : {0u, reserved && size - *reserved >= kSmallestUsable ? *reserved : 0u}) {
            SaveImage tried = BuildImage(file, walContents, size, end);
            Schema read = ReadSchema(tried);
            if (!image || read.isSound) {
                image = std::move(tried);
                schema = read;
            }
            if (read.isSound) return true;
        }
        return false;
    };
    // The surest first: the header's size when the header holds together, the journal's, which has a checksum, and
    // the size that most pages read in.
    const bool isSchemaFound =
        (isMagicSound && headerSize && file.size() % *headerSize == 0 && tryPageSize(*headerSize)) ||
        (walContents.pageSize && tryPageSize(*walContents.pageSize));
    if (!isSchemaFound) {
        const std::optional<uint32_t> found = PageSizeFromThePages(file);
        if (!(found && tryPageSize(*found)) && !image && headerSize) tryPageSize(*headerSize);
    }
    if (!image) return {};
    const bool isFileWhole = file.size() % image->pageSize == 0 && image->count() > 0;
    SavePages pages = PageReader(*image).Read(schema.tableRoot, schema.indexRoot, schema.isSound);
    pages.isEveryNameRead = pages.isEveryNameRead && isFileWhole;
    return pages;
}

}  // namespace quindle
