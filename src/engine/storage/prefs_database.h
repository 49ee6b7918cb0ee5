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
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}
    bool isDamage;  // The file itself is unusable, as opposed to a full disk or a lock that will pass.
};

// Every operation throws DatabaseError on failure.
class PrefsDatabase {
public:
    explicit PrefsDatabase(const std::filesystem::path& file);

    PrefTable ReadAll();
    // Stores the `changed` keys, deleting those that `values` lacks: all of them or none.
    void Write(const PrefTable& values, const PrefKeys& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
};

}  // namespace quindle
