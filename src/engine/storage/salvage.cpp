#include "engine/storage/salvage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

#include "engine/assets/files.h"

namespace quindle {
namespace {

bool IsOneBitApart(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    int bits = 0;
    for (size_t i = 0; i < a.size() && bits < 2; ++i) {
        bits += std::popcount(static_cast<unsigned>(static_cast<unsigned char>(a[i] ^ b[i])));
    }
    return bits == 1;
}

std::string_view NameOf(const TableRow* row) {
    return *row->name;
}
std::string_view NameOf(const IndexEntry* entry) {
    return entry->name;
}

int64_t RowidOf(const TableRow* row) {
    return row->rowid;
}
int64_t RowidOf(const IndexEntry* entry) {
    return entry->rowid;
}

// Sorted by name, then by rowid. The first 16 bytes of each name are compared as two integers, which spares most
// comparisons a walk through memory to the name itself.
template <typename T>
void SortByNameAndRowid(std::vector<const T*>& items) {
    struct Keyed {
        std::array<uint64_t, 2> head;
        const T* item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (const T* item : items) {
        const std::string_view name = NameOf(item);
        Keyed one{{0, 0}, item};
        for (size_t i = 0; i < 16; ++i) {
            const uint64_t byte = i < name.size() ? static_cast<unsigned char>(name[i]) : 0;
            one.head[i / 8] = one.head[i / 8] << 8 | byte;
        }
        keyed.push_back(one);
    }
    std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) return a.head < b.head;
        const int order = NameOf(a.item).compare(NameOf(b.item));
        return order != 0 ? order < 0 : RowidOf(a.item) < RowidOf(b.item);
    });
    for (size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].item;
}

// Every step looks names up in lists sorted once, by name and rowid: a save may hold hundreds of thousands of rows.
class KeepDecision {
public:
    KeepDecision(std::span<const TableRow> rows, std::span<const IndexEntry> entries,
                 std::span<const std::string_view> gameKeys)
        : _entries(entries), _gameKeys(gameKeys.begin(), gameKeys.end()) {
        std::ranges::sort(_gameKeys);
        for (const TableRow& row : rows) {
            _byRowid.push_back(&row);
            if (row.name) _named.push_back(&row);
        }
        std::ranges::sort(_byRowid, {}, &TableRow::rowid);
        SortByNameAndRowid(_named);
        for (const IndexEntry& entry : entries) _indexed.push_back(&entry);
        SortByNameAndRowid(_indexed);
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
    template <typename T>
    static std::span<const T* const> Named(const std::vector<const T*>& sorted, std::string_view name) {
        return std::ranges::equal_range(sorted, name, {}, [](const T* item) { return NameOf(item); });
    }
    bool IsHeldByARow(std::string_view name) const { return !Named(_named, name).empty(); }
    bool IsInTheIndex(std::string_view name) const { return !Named(_indexed, name).empty(); }
    bool IsIndexed(std::string_view name, int64_t rowid) const {
        return std::ranges::any_of(Named(_indexed, name),
                                   [&](const IndexEntry* entry) { return entry->rowid == rowid; });
    }
    bool IsKept(std::string_view name) const { return _kept.values.find(name) != _kept.values.end(); }

    // Of two rows with one name, the one that the index gives that name, or else the newest. The rows and the entries
    // are walked together, in the order of names.
    void KeepEachRowUnderItsOwnName() {
        auto entries = _indexed.begin();
        for (auto group = _named.begin(); group != _named.end();) {
            const std::string_view name = NameOf(*group);
            const auto end =
                std::find_if(group, _named.end(), [&](const TableRow* row) { return NameOf(row) != name; });
            while (entries != _indexed.end() && NameOf(*entries) < name) ++entries;
            auto entriesEnd = entries;
            while (entriesEnd != _indexed.end() && NameOf(*entriesEnd) == name) ++entriesEnd;
            const TableRow* best = nullptr;
            bool isBestIndexed = false;
            // In the order of rowids, so that the last one met is the newest.
            for (auto row = group; row != end; ++row) {
                if (!(*row)->value) continue;
                const bool isIndexed = std::any_of(
                    entries, entriesEnd, [&](const IndexEntry* entry) { return entry->rowid == (*row)->rowid; });
                if (!best || isIndexed || !isBestIndexed) {
                    best = *row;
                    isBestIndexed = isIndexed;
                }
            }
            if (best) {
                _kept.values.emplace_hint(_kept.values.end(), name, *best->value);
                _keptRows.push_back(best);
            }
            group = end;
            entries = entriesEnd;
        }
    }

    // The entries, by their place in the index's pages, whose name no readable row holds: walked together with the
    // rows in the order of names.
    std::vector<bool> EntriesNamingNoRow() const {
        std::vector<bool> namesNoRow(_entries.size());
        auto row = _named.begin();
        for (const IndexEntry* entry : _indexed) {
            while (row != _named.end() && NameOf(*row) < entry->name) ++row;
            namesNoRow[entry - _entries.data()] = row == _named.end() || NameOf(*row) != entry->name;
        }
        return namesNoRow;
    }

    // Whether the row holds its name on its own: a readable name that the index gives some row, and no other row of
    // that name was kept in its place.
    bool IsKeptUnderItsOwnName(const TableRow& row) const {
        if (!row.name || !IsInTheIndex(*row.name)) return false;
        const auto kept = std::ranges::lower_bound(_keptRows, std::string_view(*row.name), {},
                                                   [](const TableRow* from) { return NameOf(from); });
        return kept != _keptRows.end() && *kept == &row;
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
    // most likely damaged), or another row of that name was kept, and only with a name that no readable row holds,
    // from an entry that sorts between its neighbours and whose rowid leads to exactly one such row.
    void KeepIndexNamesOfRowsWhoseOwnNameIsDoubtful() {
        const std::vector<bool> namesNoRow = EntriesNamingNoRow();
        for (size_t i = 0; i < _entries.size(); ++i) {
            const IndexEntry& entry = _entries[i];
            if (!namesNoRow[i] || IsKept(entry.name) || !SortsBetweenItsNeighbours(i)) continue;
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
        if (_gameKeys.empty()) return;
        std::vector<std::pair<std::string_view, const TableRow*>> found;
        for (const TableRow* row : _named) {
            if (!row->value || std::ranges::binary_search(_gameKeys, NameOf(row))) continue;
            std::optional<std::string_view> near;
            int nearKeys = 0;
            for (const std::string_view key : _gameKeys) {
                if (IsOneBitApart(NameOf(row), key)) {
                    near = key;
                    ++nearKeys;
                }
            }
            if (nearKeys == 1 && !IsHeldByARow(*near) && !IsKept(*near)) found.emplace_back(*near, row);
        }
        std::ranges::sort(found, {}, [](const auto& one) { return one.first; });
        for (auto key = found.begin(); key != found.end();) {
            const auto end = std::find_if(key, found.end(), [&](const auto& one) { return one.first != key->first; });
            if (end - key == 1) _kept.values.emplace(key->first, *key->second->value);
            key = end;
        }
    }

    // Every name that the pages held, in rows or in the index, and that is not kept: both lists and the kept values
    // are in the order of names, so one walk over the three counts them.
    void CountNamesNotKept() {
        auto row = _named.begin();
        auto entry = _indexed.begin();
        auto kept = _kept.values.begin();
        while (row != _named.end() || entry != _indexed.end()) {
            const bool isRowFirst = entry == _indexed.end() || (row != _named.end() && NameOf(*row) < NameOf(*entry));
            const std::string_view name = isRowFirst ? NameOf(*row) : NameOf(*entry);
            while (kept != _kept.values.end() && std::string_view(kept->first) < name) ++kept;
            _kept.lost += kept == _kept.values.end() || kept->first != name;
            while (row != _named.end() && NameOf(*row) == name) ++row;
            while (entry != _indexed.end() && NameOf(*entry) == name) ++entry;
        }
    }

    std::span<const IndexEntry> _entries;
    std::vector<std::string_view> _gameKeys;
    // The rows by rowid; the rows that hold a name, and the index's entries, by name and rowid.
    std::vector<const TableRow*> _byRowid;
    std::vector<const TableRow*> _named;
    std::vector<const IndexEntry*> _indexed;
    // The row kept under each name by its own name, in the order of the names.
    std::vector<const TableRow*> _keptRows;
    SalvagedPrefs _kept;
};

}  // namespace

SalvagedPrefs DecideWhatToKeep(std::span<const TableRow> rows, std::span<const IndexEntry> entries,
                               std::span<const std::string_view> gameKeys, bool isEveryNameRead) {
    return KeepDecision(rows, entries, gameKeys).Decide(isEveryNameRead);
}

SalvagedPrefs SalvageSaveFile(const std::filesystem::path& file, const std::filesystem::path& wal,
                              std::span<const std::string_view> gameKeys) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return SalvagedPrefs{.isPartial = true};
    std::error_code error;
    const bool hasWal = std::filesystem::is_regular_file(wal, error);
    const std::optional<std::string> walBytes = hasWal ? ReadFile(wal) : std::string();
    SalvagedPrefs salvaged = SalvageSave(*bytes, walBytes.value_or(""), gameKeys);
    // A journal that cannot be read may hold the newest rows.
    salvaged.isPartial = salvaged.isPartial || !walBytes;
    return salvaged;
}

SalvagedPrefs SalvageSave(std::string_view file, std::string_view wal, std::span<const std::string_view> gameKeys) {
    const SavePages pages = ReadSavePages(file, wal);
    return DecideWhatToKeep(pages.rows, pages.entries, gameKeys, pages.isEveryNameRead);
}

}  // namespace quindle
