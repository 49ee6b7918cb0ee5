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
#include "support/test_world.h"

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

// A save of several table pages under an interior root, made with SQLite in the game's schema: keys "key_000" on. The
// last key has the largest rowid there is, unless asked otherwise, and of 500 keys one is long enough to go on in
// pages of its own.
struct TableSave {
    PrefTable values;
    std::vector<int64_t> rowids;
};
constexpr const char* kLongKey = "key_250";
constexpr int kLongValue = 3 * kSavePageSize;
TableSave MakeTableSave(const std::filesystem::path& file, int keys = 500, bool endsAtTheLargestRowid = true);

// The offset of `text` in that page (numbered from 1); the test fails when the page does not hold it.
size_t FindOnPage(const std::string& bytes, int page, std::string_view text);

// Each test with a data folder of its own, which is closed after it.
class SaveFolderTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Through a path that begins with "//", which SQLite must not take for the name of a host.
    std::filesystem::path Folder() const { return "/" + _folder.path().string(); }
    std::filesystem::path File(const char* name) const { return _folder.path() / name; }
    // The names in the folder, sorted.
    std::vector<std::string> Files() const;
    // Closes the folder and reads its save.
    PrefTable NewSave();

    ScratchFolder _folder;
};

// The bytes of a file, empty when it cannot be read.
std::string Read(const std::filesystem::path& file);

// The pages of the table alone.
std::vector<int> TablePages(const std::filesystem::path& save);
// The rowids of every row of a save whose table is sound, read through the table alone.
std::vector<int64_t> Rowids(const std::filesystem::path& save);
// What a lookup by the key finds, through the key index.
std::optional<PrefValue> LookUp(const std::filesystem::path& save, const std::string& key);

// The pages of a sound save's table and key index, each in the order of their keys.
struct SaveLayout {
    std::vector<int> leaves;
    std::vector<int> interior;
    std::vector<int> overflow;
    std::vector<int> indexLeaves;
    std::vector<int> indexInterior;
};
SaveLayout LayoutOf(const std::filesystem::path& save);

// The first of `pages` that holds `text`, or 0.
int PageHolding(const std::string& bytes, std::span<const int> pages, std::string_view text);

// Flips `count` single bits, each at a random place in one of `pages` (numbered from 1).
void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance);
// Fills the page (numbered from 1) with zeros, or with bytes at random.
void ZeroPage(std::string& bytes, int page);
void ScramblePage(std::string& bytes, int page, std::mt19937& chance);
// Flips one bit of the first copy of `text` in the table's pages.
void FlipInTable(const std::filesystem::path& save, std::string_view text, int bit);
// Makes the row of that name unreadable: its header says that the name runs past the end of the row.
void SpoilRowInTable(const std::filesystem::path& save, std::string_view name);

// One bit of page 1: of the file's header, at `at`, or of the schema's records, `at` bytes past the first copy of
// `anchor` there.
struct PageOneFlip {
    const char* name;
    const char* anchor;
    int at;
    int bit;
};
// Twenty places in the header (its magic, page size, versions, reserved bytes, counts, freelist, schema cookie and
// format, text encoding...) and twenty in the schema's records (the table's and the index's names and root pages, the
// column names and the rest of the table's SQL). Each costs no row whose own page is whole.
extern const PageOneFlip kHeaderFlips[20];
extern const PageOneFlip kSchemaFlips[20];
void FlipOnPageOne(std::string& bytes, const PageOneFlip& flip);
void PrintTo(const PageOneFlip& flip, std::ostream* out);

// Zeroes the table's leaves 2 to 20 and 22 to 30, and the whole key index, so that leaf 21 is the one sound page
// between two long damaged stretches. The table needs 30 leaves.
void ZeroTwoStretches(std::string& bytes, const SaveLayout& layout);
// Makes every child pointer of these interior pages lead back to the page itself.
void PointAtThemselves(std::string& bytes, std::span<const int> interiorPages);

// Saves two keys, deletes the second and saves the first again, which so takes the second's rowid; then puts back the
// page of the key index from before the delete, as if its write had been lost. `written` follows what was saved.
void PutBackAStaleIndexPage(const std::filesystem::path& save, PrefTable& written);
// Saves `count` rows whose names begin with kDeletedPrefix and deletes them again, so that their pages are on the
// freelist. They are deleted without overwriting: the pages keep the rows, as another build of SQLite leaves them.
constexpr std::string_view kDeletedPrefix = "gone_";
void DeleteRowsOntoTheFreelist(const std::filesystem::path& save, int count);

// What a damaged save still holds, read without trusting anything that may be damaged: each row by its rowid through
// the table alone, and the names that the key index holds.
struct DamagedFile {
    DamagedFile(const std::filesystem::path& file, std::span<const int64_t> rowids, const PrefKeys& names);

    // The rows whose name is a text, with their value (nullopt for NULL), by rowid: damage can give two one rowid.
    std::multimap<int64_t, std::pair<std::string, Column>> rows;
    // The values of the rows that read but whose name is not a text.
    std::multimap<int64_t, Column> unnamed;
    // Of `names` and the rows' names, those that the key index holds, for any rowid, and the rowid it gives each.
    PrefKeys indexNames;
    std::map<std::string, int64_t, std::less<>> indexRowids;
};

// What the salvage's line in the log says was lost: a number, and whether it says that more may be.
struct Loss {
    int count = 0;
    bool mayBeMore = false;
};
// The test fails when there is no such line.
Loss LostIn(std::string_view log);
// The same of the lines of a log, as a LogCapture collects them.
Loss LostIn(std::span<const std::string> lines);

// Whether `bytes` hold a row's record of that name and value, as a row of the table lays them out: the name, then the
// value. Read without any page or index of the file.
bool HoldsRowOf(std::string_view bytes, const std::string& name, const PrefValue& value);

// A salvage is honest when every value it kept is the one written or its own row's in the damaged file, every row
// that reads whole is kept under its own name, and it counts as lost at least every name of the file it did not keep.
// A name never written may only hold the value of a row whose own name is unreadable, never written, or one that the
// index holds for no row: there the index and the row disagree, and nothing in the file tells which of the two names
// is the damaged one. "None was lost" (none counted, and nothing said to be maybe lost) is honest only when every
// key written is kept. `rowids` are those of the save before the damage. A row that goes on in a page that was moved
// reads the moved page's bytes as the rest of its value, and need not be kept: `mayMisread` names them.
void ExpectHonestSalvage(const PrefTable& kept, Loss loss, const PrefTable& written,
                         const std::filesystem::path& damaged, std::span<const int64_t> rowids,
                         const std::set<std::string>& mayMisread = {});
// Every key written is kept with the value written, but those that `mayLose` names, which may be lost, though never
// given another value, and those that `mayMisread` names, whose values go on in pages that were moved: for them a
// judge of what the file holds must decide.
void ExpectEveryKeyKept(const PrefTable& kept, const PrefTable& written, const std::set<std::string>& mayLose = {},
                        const std::set<std::string>& mayMisread = {});

// A row of a table leaf of a sound save, and where its parts lie in the file.
struct TableCell {
    int page = 0;
    // The cell, which begins with its payload's size in `sizeWidth` bytes, then its rowid.
    size_t at = 0;
    size_t sizeWidth = 0;
    uint64_t payloadSize = 0;
    int64_t rowid = 0;
    std::string name;
    size_t nameAt = 0;
    // The pages that the payload goes on in, in their order.
    std::vector<int> overflow;
};
// The rows of these leaves, page by page in their order, each page's in the order of its cell pointers. Throws when
// one does not read as a sound leaf's.
std::vector<TableCell> TableCells(const std::string& bytes, std::span<const int> leaves);
// How many bytes a size takes at the head of a cell.
size_t VarintSize(uint64_t value);
// Writes another payload size into the cell, in the bytes that its own takes; throws when it does not fit in them.
void SetPayloadSize(std::string& bytes, const TableCell& cell, uint64_t size);

// Where the header of a b-tree page (numbered from 1) lies in the file: past the file's header on page 1.
size_t PageHeaderAt(int page);
// A big-endian integer of the file, at `at`, of 1 to 4 bytes.
uint32_t ReadBigEndian(const std::string& bytes, size_t at, int width);
void WriteBigEndian(std::string& bytes, size_t at, int width, uint32_t value);
void SwapPages(std::string& bytes, int a, int b);

// The pages that the header's freelist names: its trunk pages and the free pages that those list.
struct Freelist {
    std::vector<int> trunks;
    std::vector<int> leaves;
};
Freelist FreelistOf(const std::string& bytes);
// Saves `count` rows and deletes them again as the game does, with SQLite overwriting what it frees, so that the save
// has free pages that hold only zeros. Throws when it has none, or one of them holds anything else.
void FreeZeroedPages(const std::filesystem::path& save, int count);

}  // namespace quindle
