#include "engine/storage/salvage.h"

#include <algorithm>
#include <bit>
#include <set>

#include "engine/assets/files.h"

namespace quindle {
namespace {

using Names = std::set<std::string_view, std::less<>>;

bool IsOneBitApart(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    int bits = 0;
    for (size_t i = 0; i < a.size() && bits < 2; ++i) {
        bits += std::popcount(static_cast<unsigned>(static_cast<unsigned char>(a[i] ^ b[i])));
    }
    return bits == 1;
}

class KeepDecision {
public:
    KeepDecision(std::span<const TableRow> rows, std::span<const IndexEntry> entries,
                 std::span<const std::string_view> gameKeys)
        : _rows(rows), _entries(entries), _gameKeys(gameKeys.begin(), gameKeys.end()) {
        for (const TableRow& row : rows) {
            if (row.name) _rowNames.insert(*row.name);
        }
        for (const IndexEntry& entry : entries) {
            _indexNames.insert(entry.name);
            _indexed.insert({entry.name, entry.rowid});
        }
        _byRowid.reserve(rows.size());
        for (const TableRow& row : rows) _byRowid.push_back(&row);
        std::ranges::sort(_byRowid, {}, &TableRow::rowid);
    }

    SalvagedPrefs Decide(bool isEveryNameRead) {
        KeepEachRowUnderItsOwnName();
        KeepIndexNamesOfRowsWhoseOwnNameIsDoubtful();
        KeepGameKeysOneBitFromARowsName();
        CountNamesNotKept();
        _kept.isPartial = !isEveryNameRead;
        return std::move(_kept);
    }

private:
    bool IsIndexed(std::string_view name, int64_t rowid) const {
        return _indexed.contains(std::pair<std::string_view, int64_t>(name, rowid));
    }

    // Of two rows with one name, the one that the index gives that name, or else the newest.
    void KeepEachRowUnderItsOwnName() {
        std::map<std::string_view, const TableRow*, std::less<>> chosen;
        for (const TableRow& row : _rows) {
            if (!row.name || !row.value) continue;
            const TableRow*& best = chosen[*row.name];
            if (!best) {
                best = &row;
                continue;
            }
            const bool isIndexed = IsIndexed(*row.name, row.rowid);
            const bool isBestIndexed = IsIndexed(*best->name, best->rowid);
            if (isIndexed != isBestIndexed ? isIndexed : row.rowid > best->rowid) best = &row;
        }
        for (const auto& [name, row] : chosen) _kept.values.emplace_hint(_kept.values.end(), name, *row->value);
        _keptRows = std::move(chosen);
    }

    // Whether the row holds its name on its own: a readable name that the index gives some row, and no other row of
    // that name was kept in its place.
    bool IsKeptUnderItsOwnName(const TableRow& row) const {
        if (!row.name || !_indexNames.contains(*row.name)) return false;
        const auto kept = _keptRows.find(*row.name);
        return kept != _keptRows.end() && kept->second == &row;
    }

    // Whether the entry's name sorts between those of its neighbours on its page, as a sound entry's does.
    bool SortsBetweenItsNeighbours(size_t i) const {
        const IndexEntry& entry = _entries[i];
        const bool isAfterPrevious = i == 0 || _entries[i - 1].page != entry.page || _entries[i - 1].name < entry.name;
        const bool isBeforeNext =
            i + 1 == _entries.size() || _entries[i + 1].page != entry.page || entry.name < _entries[i + 1].name;
        return isAfterPrevious && isBeforeNext;
    }

    // The index names a row only when the row's own name is unreadable, or is one that the index gives no row (so
    // most likely damaged), or another row of that name was kept, and only with a name that no readable row holds, from
    // an entry that sorts between its neighbours and whose rowid leads to exactly one such row.
    void KeepIndexNamesOfRowsWhoseOwnNameIsDoubtful() {
        for (size_t i = 0; i < _entries.size(); ++i) {
            const IndexEntry& entry = _entries[i];
            if (_rowNames.contains(entry.name) || _kept.values.contains(entry.name)) continue;
            if (!SortsBetweenItsNeighbours(i)) continue;
            const auto [first, last] =
                std::ranges::equal_range(_byRowid, entry.rowid, {}, [](const TableRow* row) { return row->rowid; });
            const TableRow* named = nullptr;
            int candidates = 0;
            for (auto row = first; row != last; ++row) {
                if ((*row)->value && !IsKeptUnderItsOwnName(**row)) {
                    named = *row;
                    ++candidates;
                }
            }
            if (candidates == 1) _kept.values.emplace(entry.name, *named->value);
        }
    }

    // A row whose name is no key of the game but one bit from exactly one key that no readable row holds is most
    // likely that key, damaged. Two such rows for one key tell nothing.
    void KeepGameKeysOneBitFromARowsName() {
        std::map<std::string_view, const TableRow*, std::less<>> found;
        std::set<std::string_view, std::less<>> ambiguous;
        for (const TableRow& row : _rows) {
            if (!row.name || !row.value || _gameKeys.contains(*row.name)) continue;
            std::optional<std::string_view> near;
            int nearKeys = 0;
            for (const std::string_view key : _gameKeys) {
                if (IsOneBitApart(*row.name, key)) {
                    near = key;
                    ++nearKeys;
                }
            }
            if (nearKeys != 1 || _rowNames.contains(*near) || _kept.values.contains(*near)) continue;
            if (!found.emplace(*near, &row).second) ambiguous.insert(*near);
        }
        for (const auto& [key, row] : found) {
            if (!ambiguous.contains(key)) _kept.values.emplace(key, *row->value);
        }
    }

    // Every name that the pages held, in rows or in the index, and that is not kept.
    void CountNamesNotKept() {
        Names held = _rowNames;
        held.insert(_indexNames.begin(), _indexNames.end());
        for (const std::string_view name : held) _kept.lost += !_kept.values.contains(name);
    }

    std::span<const TableRow> _rows;
    std::span<const IndexEntry> _entries;
    Names _gameKeys;
    Names _rowNames;
    Names _indexNames;
    std::set<std::pair<std::string_view, int64_t>> _indexed;
    std::vector<const TableRow*> _byRowid;
    // The row kept under each name, by rule of its own name.
    std::map<std::string_view, const TableRow*, std::less<>> _keptRows;
    SalvagedPrefs _kept;
};

}  // namespace

SalvagedPrefs DecideWhatToKeep(std::span<const TableRow> rows, std::span<const IndexEntry> entries,
                               std::span<const std::string_view> gameKeys, bool isEveryNameRead) {
    return KeepDecision(rows, entries, gameKeys).Decide(isEveryNameRead);
}

SalvagedPrefs SalvageSave(const std::filesystem::path& file, const std::filesystem::path& wal,
                          std::span<const std::string_view> gameKeys) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return SalvagedPrefs{.isPartial = true};
    std::error_code error;
    const bool hasWal = std::filesystem::is_regular_file(wal, error);
    const std::optional<std::string> walBytes = hasWal ? ReadFile(wal) : std::string();
    const SavePages pages = ReadSavePages(*bytes, walBytes.value_or(""));
    // A journal that cannot be read may hold the newest rows.
    return DecideWhatToKeep(pages.rows, pages.entries, gameKeys, pages.isEveryNameRead && walBytes);
}

}  // namespace quindle
