// The SQLite file behind Prefs: one table, prefs(key TEXT PRIMARY KEY, value). Private to the storage folder.
#pragma once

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
        Damage,     // The file's content is not a sound database of ours.
        NoAccess,   // The file may be sound, but it cannot be opened, or not for writing: a folder or a permission.
        Passing,    // A full disk, or a lock that will pass.
    };
    DatabaseError(const std::string& message, Kind kind)
        : std::runtime_error(message), isDamage(kind == Kind::Damage), kind(kind) {}
    bool isDamage;
    Kind kind;
};

// What could still be read from a damaged save.
struct SalvagedPrefs {
    PrefTable values;
    // Keys that the file still names but whose rows could not be read.
    int lost = 0;
    // Whether part of the table could not be walked, so that it may have held more keys than are counted.
    bool isPartial = false;
};

// Every operation throws DatabaseError on failure.
class PrefsDatabase {
public:
    explicit PrefsDatabase(const std::filesystem::path& file);

    PrefTable ReadAll();
    // Every row of prefs that can still be read from a damaged file, which is opened only for reading and never
    // changed. Walks the table from both ends, then looks up each key that its index names; a row that fails is
    // skipped. Never throws: a file with nothing readable gives nothing.
    static SalvagedPrefs Salvage(const std::filesystem::path& file);
    // Stores the `changed` keys, deleting those that `values` lacks: all of them or none.
    void Write(const PrefTable& values, const PrefKeys& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
};

}  // namespace quindle
