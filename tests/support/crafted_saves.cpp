#include "support/crafted_saves.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <variant>
#include <vector>

namespace quindle {
namespace {

enum PageType : uint8_t { kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13 };
constexpr size_t kFileHeaderSize = 100;

std::string Varint(uint64_t value) {
    if (value >= uint64_t{1} << 56) throw std::logic_error("no crafted save needs a varint of nine bytes");
    std::string bytes;
    do {
        bytes.insert(bytes.begin(), static_cast<char>(value & 0x7f));
        value >>= 7;
    } while (value != 0);
    for (size_t i = 0; i + 1 < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] | 0x80);
    return bytes;
}

void PutBigEndian(std::string& bytes, size_t at, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
}

std::string BigEndian(uint64_t value, size_t width) {
    std::string bytes(width, '\0');
    PutBigEndian(bytes, 0, value, width);
    return bytes;
}

// A column of a record: NULL, an integer, a real or a text.
using Field = std::variant<std::monostate, int64_t, double, std::string>;

// A record: its header of serial types, then the bodies, each integer in the fewest bytes.
std::string Record(const std::vector<Field>& fields) {
    std::string types;
    std::string body;
    for (const Field& field : fields) {
        if (std::holds_alternative<std::monostate>(field)) {
            types += Varint(0);
        } else if (const auto* integer = std::get_if<int64_t>(&field)) {
            if (*integer == 0 || *integer == 1) {
                types += Varint(8 + *integer);
                continue;
            }
            constexpr std::pair<int, size_t> kWidths[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 8}};
            for (const auto& [type, width] : kWidths) {
                const int64_t most = width == 8 ? INT64_MAX : (int64_t{1} << (8 * width - 1)) - 1;
                if (*integer >= -most - 1 && *integer <= most) {
                    types += Varint(type);
                    body += BigEndian(static_cast<uint64_t>(*integer), width);
                    break;
                }
            }
        } else if (const auto* real = std::get_if<double>(&field)) {
            types += Varint(7);
            body += BigEndian(std::bit_cast<uint64_t>(*real), 8);
        } else {
            const std::string& text = std::get<std::string>(field);
            types += Varint(13 + 2 * text.size());
            body += text;
        }
    }
    // The header's size counts itself.
    const size_t headerSize = types.size() + 1;
    if (headerSize >= 128) throw std::logic_error("no crafted record has so many columns");
    return Varint(headerSize) + types + body;
}

std::vector<Field> RowOf(const std::string& name, const PrefValue& value) {
    return {name, std::visit([](const auto& held) { return Field(held); }, value)};
}

std::string TableCell(int64_t rowid, const std::string& record) {
    return Varint(record.size()) + Varint(static_cast<uint64_t>(rowid)) + record;
}
std::string IndexCell(const std::string& record) {
    return Varint(record.size()) + record;
}

// The pages of a save, page 1 first, each of one page size; nothing goes on in overflow pages.
class SaveWriter {
public:
    explicit SaveWriter(uint32_t pageSize) : _pageSize(pageSize), _pages(1) {}

    // A b-tree page: its cells laid from the end of the page down, and a pointer to a cell at each of `pointers`
    // (each cell once, in turn, when none are given). Answers its number.
    uint32_t AddPage(uint8_t type, const std::vector<std::string>& cells, uint32_t rightChild = 0,
                     const std::vector<size_t>& pointers = {}) {
        _pages.push_back(LayOut(type, cells, rightChild, pointers, 0));
        return static_cast<uint32_t>(_pages.size());
    }

    // A table of rows in rowid order: leaves as full as they go under one interior root. Answers the root.
    uint32_t AddTable(const std::vector<std::pair<int64_t, std::string>>& rows) {
        std::vector<std::pair<uint32_t, int64_t>> leaves;
        std::vector<std::string> cells;
        size_t used = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            cells.push_back(rows[i].second);
            used += rows[i].second.size() + 2;
            const bool isLast = i + 1 == rows.size();
            if (isLast || used + rows[i + 1].second.size() + 2 > _pageSize - 8) {
                leaves.emplace_back(AddPage(kTableLeaf, cells), rows[i].first);
                cells.clear();
                used = 0;
            }
        }
        if (leaves.size() == 1) return leaves.front().first;
        std::vector<std::string> keys;
        for (size_t i = 0; i + 1 < leaves.size(); ++i) {
            keys.push_back(BigEndian(leaves[i].first, 4) + Varint(static_cast<uint64_t>(leaves[i].second)));
        }
        return AddPage(kTableInterior, keys, leaves.back().first);
    }

    // An index of cells in key order: as in SQLite's trees, the entry that does not fit in a leaf goes up to the
    // interior root between that leaf and the next. Answers the root.
    uint32_t AddIndex(const std::vector<std::string>& entries) {
        std::vector<std::string> separators;
        std::vector<std::string> cells;
        size_t used = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (used + entries[i].size() + 2 > _pageSize - 8 && i + 1 < entries.size()) {
                separators.push_back(BigEndian(AddPage(kIndexLeaf, cells), 4) + entries[i]);
                cells.clear();
                used = 0;
                continue;
            }
            cells.push_back(entries[i]);
            used += entries[i].size() + 2;
        }
        const uint32_t last = AddPage(kIndexLeaf, cells);
        return separators.empty() ? last : AddPage(kIndexInterior, separators, last);
    }

    // The whole file, with its header and the schema of the game's table and key index on page 1.
    std::string Bytes(uint32_t tableRoot, uint32_t indexRoot) const {
        const std::vector<std::string> schema = {
            TableCell(1, Record({"table", "prefs", "prefs", int64_t{tableRoot},
                                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"})),
            TableCell(2, Record({"index", "sqlite_autoindex_prefs_1", "prefs", int64_t{indexRoot}, {}})),
        };
        std::string first = LayOut(kTableLeaf, schema, 0, {}, kFileHeaderSize);
        constexpr std::string_view kMagic("SQLite format 3\0", 16);
        first.replace(0, kMagic.size(), kMagic);
        PutBigEndian(first, 16, _pageSize == 65536 ? 1 : _pageSize, 2);
        // Read and write versions 1 (no WAL), no reserved room, the fixed payload fractions.
        first.replace(18, 6, "\x01\x01\x00\x40\x20\x20", 6);
        PutBigEndian(first, 24, 1, 4);  // change counter
        PutBigEndian(first, 28, _pages.size(), 4);
        PutBigEndian(first, 40, 1, 4);  // schema cookie
        PutBigEndian(first, 44, 4, 4);  // schema format
        PutBigEndian(first, 56, 1, 4);  // UTF-8
        PutBigEndian(first, 92, 1, 4);  // valid for change 1
        PutBigEndian(first, 96, 3040001, 4);
        std::string file = first;
        for (size_t page = 1; page < _pages.size(); ++page) file += _pages[page];
        return file;
    }

private:
    std::string LayOut(uint8_t type, const std::vector<std::string>& cells, uint32_t rightChild,
                       const std::vector<size_t>& pointers, size_t headerAt) const {
        std::vector<size_t> order = pointers;
        if (order.empty()) {
            order.resize(cells.size());
            std::iota(order.begin(), order.end(), 0);
        }
        const bool isLeaf = type == kIndexLeaf || type == kTableLeaf;
        const size_t pointersAt = headerAt + (isLeaf ? 8 : 12);
        std::string page(_pageSize, '\0');
        std::vector<size_t> offsets;
        size_t content = _pageSize;
        for (const std::string& cell : cells) {
            if (cell.size() > content || content - cell.size() < pointersAt + 2 * order.size()) {
                throw std::logic_error("the cells do not fit in the page");
            }
            content -= cell.size();
            page.replace(content, cell.size(), cell);
            offsets.push_back(content);
        }
        page[headerAt] = static_cast<char>(type);
        PutBigEndian(page, headerAt + 3, order.size(), 2);
        PutBigEndian(page, headerAt + 5, content == 65536 ? 0 : content, 2);
        if (!isLeaf) PutBigEndian(page, headerAt + 8, rightChild, 4);
        for (size_t i = 0; i < order.size(); ++i) PutBigEndian(page, pointersAt + 2 * i, offsets.at(order[i]), 2);
        return page;
    }

    uint32_t _pageSize;
    // By number from 1; page 1 is written last, once the roots are known.
    std::vector<std::string> _pages;
};

// The text of `number` in `width` letters and digits.
std::string Code(size_t number, size_t width) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string code(width, '0');
    for (size_t i = width; i-- > 0; number /= kDigits.size()) code[i] = kDigits[number % kDigits.size()];
    return code;
}

}  // namespace

CraftedSave SoundCraftedSave() {
    CraftedSave save;
    std::vector<std::pair<int64_t, std::string>> rows;
    std::vector<std::string> entries;
    for (int i = 0; i < 300; ++i) {
        const std::string key = fmt::format("key_{:03}", i);
        const PrefValue value = i % 3 == 0   ? PrefValue(int64_t{i} * 1'000'003 - 500)
                                : i % 3 == 1 ? PrefValue(i + 0.5)
                                             : PrefValue(fmt::format("text of {}", i));
        save.values[key] = value;
        rows.emplace_back(i + 1, TableCell(i + 1, Record(RowOf(key, value))));
        entries.push_back(IndexCell(Record({key, int64_t{i + 1}})));
    }
    SaveWriter writer(4096);
    const uint32_t table = writer.AddTable(rows);
    save.bytes = writer.Bytes(table, writer.AddIndex(entries));
    return save;
}

CraftedSave ManyPointersToOneCell() {
    constexpr uint32_t kPageSize = 65536;
    constexpr size_t kLeaves = 16;
    constexpr size_t kPointers = 16'384;
    constexpr size_t kNameSize = 32'000;
    CraftedSave save;
    SaveWriter writer(kPageSize);
    std::vector<std::string> keys;
    uint32_t leaf = 0;
    for (size_t i = 0; i < kLeaves; ++i) {
        std::string name = fmt::format("crafted_{:02}_", i);
        name.resize(kNameSize, 'n');
        const auto rowid = static_cast<int64_t>(i + 1);
        save.values[name] = rowid;
        leaf = writer.AddPage(kTableLeaf, {TableCell(rowid, Record(RowOf(name, rowid)))}, 0,
                              std::vector<size_t>(kPointers, 0));
        if (i + 1 < kLeaves) keys.push_back(BigEndian(leaf, 4) + Varint(rowid));
    }
    const uint32_t table = writer.AddPage(kTableInterior, keys, leaf);
    save.bytes = writer.Bytes(table, writer.AddPage(kIndexLeaf, {}));
    return save;
}

CraftedSave ManyRowsOfOneRowid() {
    constexpr size_t kRows = 160'000;
    constexpr size_t kEntries = 20'000;
    constexpr int64_t kRowid = 7;
    CraftedSave save{.lost = kEntries};
    std::vector<std::pair<int64_t, std::string>> rows;
    for (size_t i = 0; i < kRows; ++i) {
        const std::string name = Code(i, 3);
        const auto value = static_cast<int64_t>(i % 2);
        save.values[name] = value;
        rows.emplace_back(kRowid, TableCell(kRowid, Record(RowOf(name, value))));
    }
    std::vector<std::string> entries;
    for (size_t i = 0; i < kEntries; ++i) entries.push_back(IndexCell(Record({fmt::format("e{:05}", i), kRowid})));
    SaveWriter writer(4096);
    const uint32_t table = writer.AddTable(rows);
    save.bytes = writer.Bytes(table, writer.AddIndex(entries));
    return save;
}

CraftedSave ManyRowsOfOneName() {
    constexpr int64_t kRows = 80'000;
    CraftedSave save;
    std::vector<std::pair<int64_t, std::string>> rows;
    std::vector<std::string> entries;
    for (int64_t rowid = 1; rowid <= kRows; ++rowid) {
        rows.emplace_back(rowid, TableCell(rowid, Record(RowOf("k", rowid))));
        // From 0, which leads to no row, so that the index gives the name to every row but the newest.
        entries.push_back(IndexCell(Record({"k", rowid - 1})));
    }
    save.values["k"] = kRows - 1;
    SaveWriter writer(4096);
    const uint32_t table = writer.AddTable(rows);
    save.bytes = writer.Bytes(table, writer.AddIndex(entries));
    return save;
}

}  // namespace quindle
