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
        Damage,    // The file's content is not a sound database of ours.
        NoAccess,  // The file may be sound, but it cannot be opened, or not for writing: a folder or a permission.
        Busy,      // A lock that will pass.
        Full,      // No room left on the disk.
        Disk,      // A failing disk, or any other trouble of the system's.
    };
    DatabaseError(const std::string& message, Kind kind) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

// Every operation throws DatabaseError on failure.
class PrefsDatabase {
public:
    // Whether the path may lead through a link: a new save is made only where none can lead elsewhere.
    enum class Path { MayBeLink, NoLink };

    explicit PrefsDatabase(const std::filesystem::path& file, Path path = Path::MayBeLink);

    PrefTable ReadAll();
    // Stores the `changed` keys, deleting those that `values` lacks: all of them or none.
    void Write(const PrefTable& values, const PrefKeys& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
};

}  // namespace quindle
