#include "engine/storage/salvage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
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

// Sorted by name, then by rowid, then by place in the list they come from, so that the order never depends on the
// sort. The first 16 bytes of each name are compared as two integers, which spares most comparisons a walk through
// memory to the name itself.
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
        if (order != 0) return order < 0;
        if (RowidOf(a.item) != RowidOf(b.item)) return RowidOf(a.item) < RowidOf(b.item);
        return std::less<const T*>()(a.item, b.item);
    });
    for (size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].item;
}

// The end of the run of items that share the name of the first, in a list sorted by name.
template <typename T>
typename std::vector<const T*>::const_iterator EndOfName(typename std::vector<const T*>::const_iterator first,
                                                         typename std::vector<const T*>::const_iterator end) {
    const std::string_view name = NameOf(*first);
    return std::find_if(first, end, [&](const T* item) { return NameOf(item) != name; });
}

// Every step walks lists sorted once, by name and rowid, or by rowid, side by side, and so looks at each row and
// entry a bounded number of times: a damaged save may hold hundreds of thousands of rows of one name or one rowid.
class KeepDecision {
public:
    KeepDecision(std::span<const TableRow> rows, std::span<const IndexEntry> entries,
                 std::span<const std::string_view> gameKeys)
        : _rows(rows), _entries(entries), _gameKeys(gameKeys.begin(), gameKeys.end()), _isKeptOwn(rows.size()) {
        std::ranges::sort(_gameKeys);
        for (const TableRow& row : rows) {
            if (row.name) _named.push_back(&row);
        }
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
    bool IsHeldByARow(std::string_view name) const {
        return std::ranges::binary_search(_named, name, {}, [](const TableRow* row) { return NameOf(row); });
    }
    bool IsKept(std::string_view name) const { return _kept.values.find(name) != _kept.values.end(); }
    size_t PlaceOf(const TableRow* row) const { return static_cast<size_t>(row - _rows.data()); }

    // Of two rows with one name, the one on a page that the table's sound tree reaches; then the one that the index
    // gives that name; then the newest. The rows of a name and the entries of that name are both in the order of
    // rowids, so they are walked side by side.
    void KeepEachRowUnderItsOwnName() {
        auto entries = _indexed.cbegin();
        for (auto group = _named.cbegin(); group != _named.cend();) {
            const std::string_view name = NameOf(*group);
            const auto end = EndOfName<TableRow>(group, _named.cend());
            while (entries != _indexed.cend() && NameOf(*entries) < name) ++entries;
            const auto entriesEnd = entries != _indexed.cend() && NameOf(*entries) == name
                                        ? EndOfName<IndexEntry>(entries, _indexed.cend())
                                        : entries;
            const TableRow* best = nullptr;
            std::pair<bool, bool> bestRank;
            auto entry = entries;
            // In the order of rowids, so that of rows that rank alike the last one met is the newest.
            for (auto row = group; row != end; ++row) {
                while (entry != entriesEnd && (*entry)->rowid < (*row)->rowid) ++entry;
                if (!(*row)->value) continue;
                const bool isIndexed = entry != entriesEnd && (*entry)->rowid == (*row)->rowid;
                const std::pair<bool, bool> rank((*row)->isReached, isIndexed);
                if (!best || rank >= bestRank) {
                    best = *row;
                    bestRank = rank;
                }
            }
            if (best) {
                _kept.values.emplace_hint(_kept.values.end(), name, *best->value);
                // A row holds its name on its own only when the index gives that name to some row.
                _isKeptOwn[PlaceOf(best)] = entries != entriesEnd;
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

    // Whether the entry's name sorts between those of its neighbours on its page, as a sound entry's does.
    bool SortsBetweenItsNeighbours(size_t i) const {
        const IndexEntry& entry = _entries[i];
        const bool isAfterPrevious = i == 0 || _entries[i - 1].page != entry.page || _entries[i - 1].name < entry.name;
        const bool isBeforeNext =
            i + 1 == _entries.size() || _entries[i + 1].page != entry.page || entry.name < _entries[i + 1].name;
        return isAfterPrevious && isBeforeNext;
    }

    // The rows that the index may name, by rowid: those with a value that do not hold their own name, each rowid
    // once, with how many such rows it leads to and the last of them.
    struct Nameable {
        int64_t rowid = 0;
        size_t count = 0;
        const TableRow* row = nullptr;
    };
    std::vector<Nameable> NameableRowsByRowid() const {
        std::vector<const TableRow*> byRowid;
        for (const TableRow& row : _rows) {
            if (row.value && !_isKeptOwn[PlaceOf(&row)]) byRowid.push_back(&row);
        }
        std::ranges::sort(byRowid, {}, &TableRow::rowid);
        std::vector<Nameable> nameable;
        for (const TableRow* row : byRowid) {
            if (nameable.empty() || nameable.back().rowid != row->rowid) nameable.push_back({row->rowid, 0, nullptr});
            ++nameable.back().count;
            nameable.back().row = row;
        }
        return nameable;
    }

    // The index names a row only when the row's own name is unreadable, or is one that the index gives no row (so
    // most likely damaged), or another row of that name was kept, and only with a name that no readable row holds,
    // from an entry that sorts between its neighbours and whose rowid leads to exactly one such row.
    void KeepIndexNamesOfRowsWhoseOwnNameIsDoubtful() {
        const std::vector<bool> namesNoRow = EntriesNamingNoRow();
        const std::vector<Nameable> nameable = NameableRowsByRowid();
        for (size_t i = 0; i < _entries.size(); ++i) {
            const IndexEntry& entry = _entries[i];
            if (!namesNoRow[i] || IsKept(entry.name) || !SortsBetweenItsNeighbours(i)) continue;
            const auto found = std::ranges::lower_bound(nameable, entry.rowid, {}, &Nameable::rowid);
            if (found != nameable.end() && found->rowid == entry.rowid && found->count == 1) {
                _kept.values.emplace(entry.name, *found->row->value);
            }
        }
    }

    // The one key of the game that is one bit from `name`, which is none of them, if there is exactly one.
    std::optional<std::string_view> TheGameKeyOneBitFrom(std::string_view name) const {
        std::optional<std::string_view> near;
        for (const std::string_view key : _gameKeys) {
            if (!IsOneBitApart(name, key)) continue;
            if (near) return std::nullopt;
            near = key;
        }
        return near;
    }

    // A row whose name is no key of the game but one bit from exactly one key that no readable row holds is most
    // likely that key, damaged. Two such rows for one key tell nothing. The keys are looked for once for each name.
    void KeepGameKeysOneBitFromARowsName() {
        if (_gameKeys.empty()) return;
        std::vector<std::pair<std::string_view, const TableRow*>> found;
        for (auto group = _named.cbegin(); group != _named.cend();) {
            const auto end = EndOfName<TableRow>(group, _named.cend());
            const std::string_view name = NameOf(*group);
            const bool hasValue = std::any_of(group, end, [](const TableRow* row) { return row->value.has_value(); });
            if (hasValue && !std::ranges::binary_search(_gameKeys, name)) {
                const std::optional<std::string_view> near = TheGameKeyOneBitFrom(name);
                if (near && !IsHeldByARow(*near) && !IsKept(*near)) {
                    for (auto row = group; row != end; ++row) {
                        if ((*row)->value) found.emplace_back(*near, *row);
                    }
                }
            }
            group = end;
        }
        std::ranges::stable_sort(found, {}, [](const auto& one) { return one.first; });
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

    std::span<const TableRow> _rows;
    std::span<const IndexEntry> _entries;
    std::vector<std::string_view> _gameKeys;
    // The rows that hold a name, and the index's entries, by name and rowid.
    std::vector<const TableRow*> _named;
    std::vector<const IndexEntry*> _indexed;
    // By place among the rows: the row was kept under its own name, a name that the index gives some row.
    std::vector<bool> _isKeptOwn;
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
