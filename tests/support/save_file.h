// A save file seen through SQLite's own interface: to build saves, to damage them on purpose, and to judge what a
// salvage of a damaged one kept against what the file itself still holds.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/prefs_database.h"

namespace quindle {

// The page size of every save the game writes.
constexpr int kSavePageSize = 4096;
constexpr const char* kKeyIndex = "sqlite_autoindex_prefs_1";

using Column = std::optional<PrefValue>;
using Rows = std::vector<std::vector<Column>>;

class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& file, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile();
    sqlite3* get() const { return _db; }

    void Run(const std::string& sql);
    // The rows of a query, each as its columns, NULL as nullopt; nullopt when the query fails.
    std::optional<Rows> Query(const char* sql, const Column& parameter = std::nullopt);
    // The table's or the index's pages in the order of their keys, as (page, "leaf", "internal" or "overflow").
    std::vector<std::pair<int, std::string>> Pages(const char* tree);

private:
    sqlite3* _db = nullptr;
};

// The pages of the table alone.
std::vector<int> TablePages(const std::filesystem::path& save);
// The rowids of every row of a sound save.
std::vector<int64_t> Rowids(const std::filesystem::path& save);
// What a lookup by the key finds, through the key index.
std::optional<PrefValue> LookUp(const std::filesystem::path& save, const std::string& key);

// Flips `count` single bits, each at a random place in one of `pages` (numbered from 1).
void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance);
// Fills the page (numbered from 1) with zeros, or with bytes at random.
void ZeroPage(std::string& bytes, int page);
void ScramblePage(std::string& bytes, int page, std::mt19937& chance);
// Flips one bit of the first copy of `text` in the table's pages.
void FlipInTable(const std::filesystem::path& save, std::string_view text, int bit);

// What a damaged save still holds, read without trusting anything that may be damaged: each row by its rowid through
// the table alone, and the names that the key index holds.
struct DamagedFile {
    DamagedFile(const std::filesystem::path& file, std::span<const int64_t> rowids, const PrefKeys& names);

    // The rows whose name is a text, with their value (nullopt for NULL), by rowid: damage can give two one rowid.
    std::multimap<int64_t, std::pair<std::string, Column>> rows;
    // Of `names` and the rows' names, those that a lookup in the key index finds.
    PrefKeys indexNames;
};

// The number of names lost that the salvage's line in the log gives; the test fails when there is no such line.
int LostIn(std::string_view log);

// A salvage is honest when every value it kept is the one written or its own row's in the damaged file, every row
// that reads whole is kept under its own name, and it counts as lost at least every name of the file it did not keep.
// `rowids` are those of the save before the damage.
void ExpectHonestSalvage(const PrefTable& kept, int lost, const PrefTable& written,
                         const std::filesystem::path& damaged, std::span<const int64_t> rowids);

}  // namespace quindle
