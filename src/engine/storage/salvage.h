// What can still be read from a damaged save, read page by page by the file's own published layout and never through
// SQL, and the decision of which of the names it still holds are kept. Private to the storage folder.
//
// The save has one table, prefs(key TEXT PRIMARY KEY, value), whose rows are the truth, and one key index, whose
// entries (name, rowid) are only hints. Every page of the file is read once, wherever it lies: a damaged header,
// schema, interior page or index costs no row whose own page is whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/prefs.h"

namespace quindle {

// What could still be read from a damaged save.
struct SalvagedPrefs {
    std::map<std::string, PrefValue, std::less<>> values;
    // Names that the file still holds, in its table or in its key index, and that were not kept.
    int lost = 0;
    // Whether part of the file could not be read or accounted for, so that it may have held more names than counted.
    bool isPartial = false;
};

// A cell of the table: a name that is not a text cannot be read as one, and a value that is NULL or runs past what
// could be read is none.
struct TableRow {
    int64_t rowid = 0;
    std::optional<std::string> name;
    std::optional<PrefValue> value;
    // The row's page is one that the table's tree reaches from its root through sound interior pages.
    bool isReached = false;

    auto operator<=>(const TableRow&) const = default;
};

// A cell of the key index, from a leaf or an interior page. Entries of one page share `page`, in the page's order.
struct IndexEntry {
    std::string name;
    int64_t rowid = 0;
    uint32_t page = 0;

    auto operator<=>(const IndexEntry&) const = default;
};

struct SavePages {
    std::vector<TableRow> rows;
    std::vector<IndexEntry> entries;
    // Every page was read as a page of the save, free or in use, and every cell of every page in use read whole; or
    // the table or the key index was found whole from its root, so that every name the file held is among those read.
    bool isEveryNameRead = false;
};

// Reads the bytes of a save, and of its journal in WAL mode when it has one (empty when not), as the newest whole
// transaction left them. Every page that holds cells of the table's or the index's shape is read, wherever it lies
// and whatever its header or the freelist says (the game's writes zero the pages they free), each cell once; a row
// on a free page whose rowid a sound leaf of the table holds is a deleted one, and is not read. A sound freelist
// with more than one leaf page that holds anything but zeros is another writer's, and its pages are not read. The
// unused room of a page is never read. Never reads outside the bytes it is given, whatever they hold, and needs no more
// memory than a few times their size.
SavePages ReadSavePages(std::string_view file, std::string_view wal);

// Which names are kept, with what value, from what the pages hold. `gameKeys` are the keys that the game itself
// writes: a row whose name is one bit away from exactly one of them, which no row holds, is taken for that key too.
SalvagedPrefs DecideWhatToKeep(std::span<const TableRow> rows, std::span<const IndexEntry> entries,
                               std::span<const std::string_view> gameKeys, bool isEveryNameRead);

// Both of the above on a file and its journal in WAL mode (which may be absent). Never throws for damage: a file
// that cannot be read at all gives nothing, and says so.
SalvagedPrefs SalvageSaveFile(const std::filesystem::path& file, const std::filesystem::path& wal,
                              std::span<const std::string_view> gameKeys);
// The same on the bytes of a file and of its journal in WAL mode (empty when it has none).
SalvagedPrefs SalvageSave(std::string_view file, std::string_view wal, std::span<const std::string_view> gameKeys);

}  // namespace quindle
