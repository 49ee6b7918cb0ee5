// The SQLite file behind Prefs: one table, prefs(key TEXT PRIMARY KEY, value). Private to the storage folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace quindle {

using PrefTable = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

struct DatabaseError : std::runtime_error {
    enum class Kind {
        Damage,    // The file's content is not a sound database of ours.
        NoAccess,  // The file may be sound, but it cannot be opened, or not for writing: a folder or a permission.
        Busy,      // A lock that will pass.
        Full,      // No room left on the disk.
        Disk,      // A failing disk, or any other trouble of the system's.
    };
    DatabaseError(const std::string& message, Kind kind) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

// What could still be read from a damaged save.
struct SalvagedPrefs {
    PrefTable values;
    // Names that the file still holds, in its table or in its key index, and that were not kept.
    int lost = 0;
    // Whether part of the file could not be walked, so that it may have held more keys than are counted.
    bool isPartial = false;
};

// Long enough for any save of ours however damaged, short enough that the window still opens at once.
constexpr std::chrono::milliseconds kSalvageTime{500};

// Every operation throws DatabaseError on failure.
class PrefsDatabase {
public:
    // Whether the path may lead through a link: a new save is made only where none can lead elsewhere.
    enum class Path { MayBeLink, NoLink };

    explicit PrefsDatabase(const std::filesystem::path& file, Path path = Path::MayBeLink);

    PrefTable ReadAll();
    // Every row of prefs that can still be read from a damaged file, which is opened only for reading. The table's
    // rows are the truth and the key index only a hint: each row that reads whole by its rowid is kept under its own
    // name, and the index only adds the name that it gives a row whose own name it does not know. Stops when `time`
    // is up. Never throws: a file with nothing readable gives nothing.
    static SalvagedPrefs Salvage(const std::filesystem::path& file,
                                 std::chrono::steady_clock::duration time = kSalvageTime);
    // Stores the `changed` keys, deleting those that `values` lacks: all of them or none.
    void Write(const PrefTable& values, const PrefKeys& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
};

}  // namespace quindle
