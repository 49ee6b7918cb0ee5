/*
 * Builds saves through SQLite, damages their bytes in chosen places, and judges what a salvage
 * kept of them. Pages count from 1, so page p starts at (p - 1) * kSavePageSize, and the damaging
 * functions rely on that size. A test takes a layout or a list of pages while SQLite can still
 * read the save, and damages the bytes after that. The judge then gathers what SQLite can still
 * read of the damaged file, by its rows and by its key index apart, and holds the kept values and
 * the reported loss against both and against what was written.
 */
#include "support/save_file.h"

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <bit>
#include <limits>

#include "engine/assets/files.h"
#include "engine/core/content_error.h"
#include "engine/storage/data_folder.h"

namespace quindle {

namespace {

// NULL becomes an empty Column. A blob takes the default branch and comes back as a string of its
// bytes.
Column ColumnOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return std::nullopt;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is asked for after the text, because sqlite3_column_text may convert the
            // value and so change its size. Passing it also keeps zero bytes inside a text. SQLite
            // gives a null pointer for an empty blob, which becomes an empty string.
            return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
        }
    }
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& file, int flags) {
    sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
}

// sqlite3_close refuses while a statement is still open, so each statement must be finalized
// first. Callers of Prepare declare the database before its statements, which are then destroyed
// before it.
SaveFile::~SaveFile() {
    sqlite3_close(_db);
}

// ASSERT_EQ returns from this function alone: the test is marked as failed, but the caller goes on
// with its next line.
void SaveFile::Run(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// Gives all the rows or nothing: an error halfway, as on a damaged page, drops the rows already
// read, where TakeRows keeps them. An empty parameter leaves ?1 as NULL; one that is set must be a
// text or an integer, as std::get throws on a real.
std::optional<Rows> SaveFile::Query(const char* sql, const Column& parameter) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    if (const auto* text = parameter ? std::get_if<std::string>(&*parameter) : nullptr) {
        sqlite3_bind_text(statement, 1, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (parameter) {
        sqlite3_bind_int64(statement, 1, std::get<int64_t>(*parameter));
    }
    Rows rows;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ColumnOf(statement, column));
        }
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? std::optional(rows) : std::nullopt;
}

std::vector<std::pair<int, std::string>> SaveFile::Pages(const char* tree) {
    std::vector<std::pair<int, std::string>> pages;
    // The order by path walks the tree with siblings from left to right, so that leaves come out
    // in key order. value() throws when the query fails, for instance where SQLite was built
    // without dbstat.
    const Rows rows = Query("SELECT pageno, pagetype FROM dbstat WHERE name = ?1 ORDER BY path", tree).value();
    for (const auto& row : rows) {
        pages.emplace_back(std::get<int64_t>(*row[0]), std::get<std::string>(*row[1]));
    }
    return pages;
}

// Every third value is an integer and the others are texts of 20 to 49 equal letters: row 3 holds
// 111 (3 * 37) and row 4 holds 24 times 'e'. The long value goes only into a save of exactly 500
// keys.
TableSave MakeTableSave(const std::filesystem::path& file, int keys, bool endsAtTheLargestRowid) {
    TableSave save;
    SaveFile db(file);
    db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
    for (int i = 0; i < keys; ++i) {
        const std::string key = fmt::format("key_{:03}", i);
        // Texts shorter than 57 letters, whose type fits in one byte of the row's header.
        PrefValue value = i % 3 == 0 ? PrefValue(int64_t{i * 37}) : PrefValue(std::string(20 + i % 30, 'a' + i % 26));
        if (key == kLongKey && keys == 500) value = std::string(kLongValue, 'L');
        // Rowids run from 1 in the order of the keys. The largest one takes nine bytes in its
        // cell, the longest form of a varint, and leaves SQLite no next rowid to count up to.
        const int64_t rowid = i + 1 == keys && endsAtTheLargestRowid ? std::numeric_limits<int64_t>::max() : i + 1;
        const std::string text = std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                                        : "'" + std::get<std::string>(value) + "'";
        // The quotes need no escaping, since the keys and values made here hold only letters,
        // digits and underscores.
        db.Run(fmt::format("INSERT INTO prefs(rowid, key, value) VALUES({}, '{}', {})", rowid, key, text));
        save.values[key] = value;
        save.rowids.push_back(rowid);
    }
    db.Run("COMMIT");
    return save;
}

// The search begins at the page's start but runs on to the end of the file, so the check is what
// ties the match to the page. It does not stop the caller, who gets the position, or npos, in
// either case.
size_t FindOnPage(const std::string& bytes, int page, std::string_view text) {
    const size_t at = bytes.find(text, static_cast<size_t>(page - 1) * kSavePageSize);
    EXPECT_LT(at, static_cast<size_t>(page) * kSavePageSize) << text;
    return at;
}

void SaveFolderTest::TearDown() {
    DataFolder::Close();
}

std::vector<std::string> SaveFolderTest::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.path()))
        names.push_back(entry.path().filename());
    // A directory is listed in no set order; sorting lets a test compare the names with a fixed
    // list.
    std::ranges::sort(names);
    return names;
}

// The database is a temporary, gone by the time the table is returned, so the caller holds a copy
// of the content and no open save.
PrefTable SaveFolderTest::NewSave() {
    DataFolder::Close();
    return PrefsDatabase(File("prefs.db")).ReadAll();
}

std::string Read(const std::filesystem::path& file) {
    return ReadFile(file).value_or("");
}

// Interior and overflow pages are included, not just leaves. Pages returns its list by value, so
// the loop does not depend on how long the temporary SaveFile lives.
std::vector<int> TablePages(const std::filesystem::path& save) {
    std::vector<int> numbers;
    for (const auto& [page, type] : SaveFile(save, SQLITE_OPEN_READONLY).Pages("prefs")) numbers.push_back(page);
    return numbers;
}

std::vector<int64_t> Rowids(const std::filesystem::path& save) {
    std::vector<int64_t> rowids;
    // Without NOT INDEXED SQLite may answer from the key index, which holds each rowid too, and
    // then the rowids would come in key order and from the wrong tree.
    const Rows rows = SaveFile(save, SQLITE_OPEN_READONLY).Query("SELECT rowid FROM prefs NOT INDEXED").value();
    for (const auto& row : rows) {
        rowids.push_back(std::get<int64_t>(*row[0]));
    }
    return rowids;
}

// The search by key goes through the key index, unlike the scan in Rowids. A failed query, a key
// that is not found and a NULL value all give nothing.
std::optional<PrefValue> LookUp(const std::filesystem::path& save, const std::string& key) {
    const auto found = SaveFile(save, SQLITE_OPEN_READONLY).Query("SELECT value FROM prefs WHERE key = ?1", key);
    return found && !found->empty() ? found->front()[0] : std::nullopt;
}

SaveLayout LayoutOf(const std::filesystem::path& save) {
    SaveLayout layout;
    SaveFile db(save, SQLITE_OPEN_READONLY);
    // A table small enough for one page has that page as a leaf and no interior page.
    for (const auto& [page, type] : db.Pages("prefs")) {
        (type == "leaf" ? layout.leaves : type == "overflow" ? layout.overflow : layout.interior).push_back(page);
    }
    for (const auto& [page, type] : db.Pages(kKeyIndex)) {
        (type == "leaf" ? layout.indexLeaves : layout.indexInterior).push_back(page);
    }
    return layout;
}

// Gives the first of the pages that holds the text whole; a match that starts on a page and runs
// past its end does not count. As pages count from 1, 0 can stand for none.
int PageHolding(const std::string& bytes, std::span<const int> pages, std::string_view text) {
    for (const int page : pages) {
        const size_t at = bytes.find(text, static_cast<size_t>(page - 1) * kSavePageSize);
        if (at != std::string::npos && at + text.size() <= static_cast<size_t>(page) * kSavePageSize) return page;
    }
    return 0;
}

// The list of pages must not be empty, as size() - 1 would wrap. Places are drawn independently,
// so a bit drawn twice is flipped back and fewer than `count` bits may differ in the end.
void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance) {
    for (int flip = 0; flip < count; ++flip) {
        const int page = pages[std::uniform_int_distribution<size_t>(0, pages.size() - 1)(chance)];
        // The right side of ^= is evaluated first, so the bit is drawn before the byte. Reordering
        // the draws would change the damage that a given seed makes.
        bytes[(page - 1) * kSavePageSize + std::uniform_int_distribution<int>(0, kSavePageSize - 1)(chance)] ^=
            static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(chance));
    }
}

// The replacement is as long as the page, so the pages after it keep their places. A type byte of
// 0 marks no kind of b-tree page, so SQLite cannot read the page as part of a tree.
void ZeroPage(std::string& bytes, int page) {
    bytes.replace((page - 1) * kSavePageSize, kSavePageSize, std::string(kSavePageSize, '\0'));
}

void ScramblePage(std::string& bytes, int page, std::mt19937& chance) {
    for (int at = 0; at < kSavePageSize; ++at) bytes[(page - 1) * kSavePageSize + at] = static_cast<char>(chance());
}

void FlipInTable(const std::filesystem::path& save, std::string_view text, int bit) {
    std::string bytes = ReadFile(save).value();
    for (const int page : TablePages(save)) {
        const size_t at = bytes.find(text, (page - 1) * kSavePageSize);
        if (at + text.size() > static_cast<size_t>(page) * kSavePageSize) continue;
        // Bits count on from the lowest bit of the text's first byte: bit 10 is bit 2 of the
        // second byte, a mask of 4.
        bytes[at + bit / 8] ^= static_cast<char>(1 << bit % 8);
        WriteFile(save, bytes);
        return;
    }
    throw ContentError("no page of the table holds {}", text);
}

void SpoilRowInTable(const std::filesystem::path& save, std::string_view name) {
    std::string bytes = ReadFile(save).value();
    const int page = PageHolding(bytes, TablePages(save), name);
    if (!page) throw ContentError("no page of the table holds {}", name);
    // The row's header is its length, the name's type and the value's type, right before the name.
    const size_t at = bytes.find(name, static_cast<size_t>(page - 1) * kSavePageSize);
    const auto nameType = static_cast<unsigned char>(bytes[at - 2]);
    // Makes sure that the match is a row's name and not the same letters elsewhere, as in a value.
    // A header of 3 bytes means that each type takes one byte, and a text of n bytes has the type
    // 13 + 2n: 27 for a name of 7 letters.
    if (bytes[at - 3] != 3 || nameType != 13 + 2 * name.size()) throw ContentError("{} is no row's name", name);
    // A text of 57 letters, longer than the row.
    bytes[at - 2] = 0x7f;
    WriteFile(save, bytes);
}

// Bit 0 is the lowest.
const PageOneFlip kHeaderFlips[20] = {
    {"MagicFirstLetter", nullptr, 0, 0},     {"MagicFourthLetter", nullptr, 3, 0},
    {"MagicFormat", nullptr, 10, 1},         {"MagicEnd", nullptr, 15, 7},
    {"PageSizeHigh", nullptr, 16, 0},        {"PageSizeLow", nullptr, 17, 0},
    {"WriteVersion", nullptr, 18, 1},        {"ReadVersion", nullptr, 19, 2},
    {"ReservedBytes", nullptr, 20, 5},       {"MaxPayloadFraction", nullptr, 21, 0},
    {"LeafPayloadFraction", nullptr, 23, 4}, {"ChangeCounter", nullptr, 27, 0},
    {"PageCount", nullptr, 31, 3},           {"FreelistTrunk", nullptr, 35, 1},
    {"FreelistCount", nullptr, 39, 0},       {"SchemaCookie", nullptr, 43, 0},
    {"SchemaFormat", nullptr, 47, 1},        {"LargestRootPage", nullptr, 55, 0},
    {"TextEncoding", nullptr, 59, 1},        {"ReservedForExpansion", nullptr, 72, 0},
};

namespace {

// The schema's records: the table's type, name, table and root page, then its SQL; the index's likewise.
constexpr const char* kTableRecord = "tableprefsprefs";
// Looked for apart from kTableRecord, because the number of the root page stands between the two
// in the record.
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kIndexRecord = "indexsqlite_autoindex_prefs_1prefs";

}  // namespace

// Offsets count from the start of the anchor and may point past it: 15 is the byte after the 15
// letters of kTableRecord, and 34 the one after kIndexRecord, each a root page. Where the roots
// are 2 and 3, flipping bit 0 turns one into the other, and bit 5 turns 2 into 34. In the SQL,
// byte 46 is the closing bracket, which bit 0 turns into an opening one.
const PageOneFlip kSchemaFlips[20] = {
    {"TableType", kTableRecord, 0, 0},
    {"TableName", kTableRecord, 5, 0},
    {"TableNameEnd", kTableRecord, 9, 2},
    {"TableOfTheTable", kTableRecord, 12, 0},
    {"TableRootMadeTheIndexRoot", kTableRecord, 15, 0},
    {"TableRootFarOff", kTableRecord, 15, 5},
    {"SqlCreate", kTableSql, 0, 1},
    {"SqlTable", kTableSql, 7, 0},
    {"SqlTableName", kTableSql, 13, 0},
    {"SqlKeyColumn", kTableSql, 19, 0},
    {"SqlKeyType", kTableSql, 23, 0},
    {"SqlPrimary", kTableSql, 28, 0},
    {"SqlKey", kTableSql, 36, 0},
    {"SqlValueColumn", kTableSql, 41, 0},
    {"SqlEnd", kTableSql, 46, 0},
    {"IndexType", kIndexRecord, 0, 0},
    {"IndexName", kIndexRecord, 22, 0},
    {"IndexNameNumber", kIndexRecord, 28, 0},
    {"IndexOfTheTable", kIndexRecord, 29, 0},
    {"IndexRootMadeTheTableRoot", kIndexRecord, 34, 0},
};

// Without an anchor the offset counts from the start of the file; with one, from where the anchor
// is found after the file header.
void FlipOnPageOne(std::string& bytes, const PageOneFlip& flip) {
    constexpr size_t kHeaderSize = 100;
    size_t at = flip.at;
    if (flip.anchor) {
        const size_t found = bytes.find(flip.anchor, kHeaderSize);
        // npos is tested first, since adding the anchor's length to it would wrap to a small
        // number and pass the second test.
        if (found == std::string::npos || found + std::string_view(flip.anchor).size() > kSavePageSize)
            throw ContentError("page 1 does not hold {}", flip.anchor);
        at += found;
    }
    bytes[at] ^= static_cast<char>(1 << flip.bit);
}

// GoogleTest finds this by its name and argument and prints the flip's name for a parameter,
// instead of the struct's raw bytes with their pointers.
void PrintTo(const PageOneFlip& flip, std::ostream* out) {
    *out << flip.name;
}

// Leaves count from 1 here: 2 to 20 and 22 to 30 are zeroed, so that leaf 21 stands alone between
// two gaps of 19 and 9 leaves, while leaf 1 and those from 31 on stay. With the whole index zeroed
// too, no name can be recovered from it.
void ZeroTwoStretches(std::string& bytes, const SaveLayout& layout) {
    if (layout.leaves.size() < 30) throw ContentError("the table has {} leaves, not 30", layout.leaves.size());
    for (int leaf = 2; leaf <= 30; ++leaf) {
        if (leaf != 21) ZeroPage(bytes, layout.leaves[leaf - 1]);
    }
    for (const int page : layout.indexLeaves) ZeroPage(bytes, page);
    for (const int page : layout.indexInterior) ZeroPage(bytes, page);
}

// Makes each page its own child, by every pointer it has, so that a walk down the tree that does
// not watch for loops would never end.
void PointAtThemselves(std::string& bytes, std::span<const int> interiorPages) {
    const auto read16 = [&](size_t at) {
        // The casts matter where char is signed: a byte such as 0xf8 would otherwise become a
        // negative number.
        return static_cast<unsigned char>(bytes.at(at)) << 8 | static_cast<unsigned char>(bytes.at(at + 1));
    };
    const auto write32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(value >> (24 - 8 * i));
    };
    for (const int page : interiorPages) {
        const size_t start = static_cast<size_t>(page - 1) * kSavePageSize;
        const size_t header = start + (page == 1 ? 100 : 0);
        // The first byte of an interior page is 2 in an index and 5 in a table. Leaves have no
        // child pointers to overwrite.
        if (bytes.at(header) != 0x02 && bytes.at(header) != 0x05) throw ContentError("page {} is no interior", page);
        // The rightmost child stands in the header itself; the other children are the first four
        // bytes of each cell.
        write32(header + 8, page);
        const int cells = read16(header + 3);
        for (int cell = 0; cell < cells; ++cell) {
            // The array of cell pointers follows the interior header of 12 bytes. Each pointer
            // counts from the start of the page, not from its header, which differ on page 1.
            const size_t at = read16(header + 12 + 2 * cell);
            if (at + 4 > kSavePageSize) throw ContentError("page {} has a cell past its end", page);
            write32(start + at, page);
        }
    }
}

// Leaves an index page that contradicts the table. Suppose stale_ka gets rowid 501 and stale_kb
// 502. Once stale_kb is deleted, the largest rowid is 501, so writing stale_ka anew gives it 502.
// The old index page still leads stale_kb to 502, which is now a row of stale_ka.
void PutBackAStaleIndexPage(const std::filesystem::path& save, PrefTable& written) {
    std::string before;
    {
        SaveFile db(save);
        db.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES('stale_ka', 'the first of stale_ka')");
        db.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES('stale_kb', 'the only stale_kb')");
        // Taken while both names stand in the index. It reads the save's own file and no
        // write-ahead log beside it, so the rows must have reached that file.
        before = ReadFile(save).value();
        const int64_t rowid = std::get<int64_t>(*db.Query("SELECT rowid FROM prefs WHERE key = 'stale_kb'")->at(0)[0]);
        db.Run("DELETE FROM prefs WHERE key = 'stale_kb'");
        db.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES('stale_ka', 'the second of stale_ka')");
        const auto reused = db.Query("SELECT rowid FROM prefs WHERE key = 'stale_ka'")->at(0)[0];
        // The whole case rests on the reuse of the rowid: without it the old entry would lead to
        // no row, and the test would prove something else.
        if (reused != Column(rowid)) throw ContentError("stale_ka did not take the rowid of stale_kb");
    }
    written["stale_ka"] = std::string("the second of stale_ka");
    written.erase("stale_kb");
    // The layout is of the save as it is now, but the text is looked for in the older bytes, where
    // that page still named stale_kb.
    const int page = PageHolding(before, LayoutOf(save).indexLeaves, "stale_kb");
    if (!page) throw ContentError("no page of the key index held stale_kb");
    std::string bytes = ReadFile(save).value();
    // Only this page goes back. The table and the other pages of the index keep their newer
    // content, and the file keeps its length.
    bytes.replace(static_cast<size_t>(page - 1) * kSavePageSize, kSavePageSize, before,
                  static_cast<size_t>(page - 1) * kSavePageSize, kSavePageSize);
    WriteFile(save, bytes);
}

// Leaves pages on the freelist that still hold the bytes of deleted rows, which a salvage may come
// across and must tell from live ones.
void DeleteRowsOntoTheFreelist(const std::filesystem::path& save, int count) {
    SaveFile db(save);
    db.Run("BEGIN");
    for (int row = 0; row < count; ++row) {
        db.Run(fmt::format("INSERT INTO prefs(key, value) VALUES('{}{:05}', 'the deleted value {}')", kDeletedPrefix,
                           row, row));
    }
    // With secure_delete on, SQLite would overwrite the deleted content with zeros. The setting
    // has to be in place before the DELETE.
    db.Run("COMMIT; PRAGMA secure_delete = OFF");
    // '~' sorts after every digit, so the range takes in the prefix with any number after it.
    db.Run(fmt::format("DELETE FROM prefs WHERE key >= '{}' AND key < '{}~'", kDeletedPrefix, kDeletedPrefix));
    const auto freed = db.Query("PRAGMA freelist_count");
    // One free page for every 100 rows is asked for: 2,000 rows must free at least 20.
    if (!freed || std::get<int64_t>(*freed->at(0)[0]) < count / 100)
        throw ContentError("the deleted rows left no pages on the freelist");
}

namespace {

// Gives null when the SQL cannot be compiled, as when a damaged schema yields no such table;
// callers test for that. The deleter finalizes the statement, which must happen before the
// database is closed.
std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> Prepare(const SaveFile& db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// Each row that a statement of (rowid, key, value) reads before it fails.
void TakeRows(DamagedFile& damaged, sqlite3_stmt* rowsRead) {
    // Ends at the last row as well as at an error such as a corrupt page; the rows read up to
    // there stay in `damaged`.
    while (sqlite3_step(rowsRead) == SQLITE_ROW) {
        const int64_t rowid = sqlite3_column_int64(rowsRead, 0);
        const Column value = ColumnOf(rowsRead, 2);
        // A row whose key does not read as text still has a rowid and a value, which the judge
        // needs when the index gives that rowid a name.
        if (sqlite3_column_type(rowsRead, 1) != SQLITE_TEXT) {
            const auto range = damaged.unnamed.equal_range(rowid);
            // A scan and several lookups may meet the same row, which is kept once. Rows that
            // share a rowid but differ in content are all kept.
            if (std::none_of(range.first, range.second, [&](const auto& known) { return known.second == value; }))
                damaged.unnamed.emplace(rowid, value);
            continue;
        }
        const auto read = std::pair(std::get<std::string>(*ColumnOf(rowsRead, 1)), value);
        const auto range = damaged.rows.equal_range(rowid);
        if (std::none_of(range.first, range.second, [&](const auto& known) { return known.second == read; }))
            damaged.rows.emplace(rowid, read);
    }
    // A statement cannot be bound again while it is running, and the next rowid needs it bound
    // anew.
    sqlite3_reset(rowsRead);
}

// The names asked for: those given and the rows' own.
PrefKeys AskedOf(const DamagedFile& damaged, const PrefKeys& names) {
    // Damage may have turned a row's name into one that was never written, so the rows' names are
    // asked for besides the given ones.
    PrefKeys asked = names;
    for (const auto& [rowid, row] : damaged.rows) asked.insert(row.first);
    return asked;
}

// The file's pages under the game's schema put back, each page from `first` on, `count` of them, as the root of a
// table `t<page>` and of a key index `i<page>` on it: SQLite reads a page as the root of the tree it is, and fails on
// one that is not. The first page is the schema's own, and no page of the table.
void PutBackTheSchema(const std::string& bytes, const std::filesystem::path& copy, int pageSize, int first, int count) {
    const std::filesystem::path schema = copy.string() + ".schema";
    // A file left from an earlier call would already hold these tables, and CREATE TABLE would
    // fail.
    std::filesystem::remove(schema);
    {
        SaveFile db(schema);
        // Must come before the first table: SQLite settles the page size when it writes the
        // database's first content.
        db.Run(fmt::format("PRAGMA page_size = {}", pageSize));
        std::string sql = "BEGIN;";
        for (int page = first; page < first + count; ++page)
            sql += fmt::format("CREATE TABLE t{0}(key, value); CREATE INDEX i{0} ON t{0}(key);", page);
        // The root is read from the name: t17 and i17 both get root page 17. SQLite lets the
        // schema table be updated only with writable_schema on.
        db.Run(sql +
               "PRAGMA writable_schema = ON;"
               "UPDATE sqlite_schema SET rootpage = CAST(substr(name, 2) AS INTEGER); COMMIT");
    }
    const std::string made = ReadFile(schema).value();
    std::filesystem::remove(schema);
    // The schema fits its first page: a leaf.
    ASSERT_EQ(made.at(100), 0x0d);
    std::string mended = bytes;
    // Page 1 carries the file header too, so damage there is replaced along with the schema.
    mended.replace(0, pageSize, made, 0, pageSize);
    // The header copied from the scratch file counts that file's pages; bytes 28 to 31 must give
    // the number in this one.
    WriteBigEndian(mended, 28, 4, static_cast<uint32_t>(bytes.size() / pageSize));
    WriteFile(copy, mended);
}

}  // namespace

// Fills `rows`, `unnamed`, `indexNames` and `indexRowids`. It reads through the file's own schema
// where SQLite accepts it, and otherwise takes each page as a root under a schema made for that.
// What the index says is kept apart from what the rows say, so that the two can be compared.
DamagedFile::DamagedFile(const std::filesystem::path& file, std::span<const int64_t> rowids, const PrefKeys& names) {
    // Read from a copy with its journals: reading may add files beside it, or play a journal back.
    const std::filesystem::path copy = file.string() + ".judged";
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
        // A journal left by an earlier copy could be played back into this one.
        std::filesystem::remove(copy.string() + journal);
        if (std::filesystem::exists(file.string() + journal)) {
            std::filesystem::copy_file(file.string() + journal, copy.string() + journal);
        }
    }
    bool isSchemaRead = false;
    {
        // Opened for writing, so that SQLite can play back a journal that came along; that changes
        // the copy and not the file under judgment.
        SaveFile db(copy, SQLITE_OPEN_READWRITE);
        // A plain scan up to the damage, and from each rowid a lookup and a few rows on: a damaged divider can send
        // a lookup astray, past rows that a scan from before them still reaches.
        const auto scan = Prepare(db, "SELECT rowid, key, value FROM prefs NOT INDEXED");
        // The scan compiles only if the schema gives a table prefs with these columns, which
        // decides whether the search page by page below is needed.
        isSchemaRead = scan != nullptr;
        if (scan) TakeRows(*this, scan.get());
        const auto byRowid = Prepare(db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid = ?1");
        const auto fromRowid =
            Prepare(db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 4");
        for (const int64_t rowid : rowids) {
            for (sqlite3_stmt* statement : {byRowid.get(), fromRowid.get()}) {
                if (!statement) continue;
                sqlite3_bind_int64(statement, 1, rowid);
                TakeRows(*this, statement);
            }
        }
        // The index alone, without the row it leads to.
        const auto lookup = Prepare(db, fmt::format("SELECT rowid FROM prefs INDEXED BY {} WHERE key = ?1", kKeyIndex));
        // AskedOf runs once, after the scans, so it covers the names of all rows found. If the
        // index cannot be used, the loop has nothing to go through.
        for (const std::string& name : lookup ? AskedOf(*this, names) : PrefKeys()) {
            // SQLITE_STATIC means that SQLite does not copy the name, which stays in place until
            // the reset below.
            sqlite3_bind_text(lookup.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (sqlite3_step(lookup.get()) == SQLITE_ROW) {
                indexNames.insert(name);
                indexRowids.emplace(name, sqlite3_column_int64(lookup.get(), 0));
            }
            sqlite3_reset(lookup.get());
        }
    }
    // A damaged schema (its SQL cut short, a root page that cannot be) gives SQLite no table, though every page of
    // the table and the index may stand whole: then each page is read as the root of the table and of the index in
    // turn, the schema's root not being one to trust, from the file's pages alone. Each tree is scanned whole, as a
    // lookup would: each page is a root of its own, so that no damaged divider keeps a scan from a leaf.
    const std::string bytes = ReadFile(file).value_or("");
    // The header has two bytes for the page size, too few for 65,536, so the format writes that as
    // 1.
    const uint32_t declared = bytes.size() >= 100 ? ReadBigEndian(bytes, 16, 2) : 0;
    const int pageSize = declared == 1 ? 65536 : static_cast<int>(declared);
    // A damaged page size is told by not being a power of two from 512 up, or by not dividing the
    // file evenly; then kSavePageSize is taken.
    const bool isPageSize = pageSize >= 512 && std::has_single_bit(static_cast<unsigned>(pageSize)) &&
                            bytes.size() % static_cast<size_t>(pageSize) == 0;
    const int pages = static_cast<int>(bytes.size() / (isPageSize ? pageSize : kSavePageSize));
    // As many roots at once as the schema's first page holds.
    constexpr int kRootsAtOnce = 16;
    // Tables go first: the names that their rows give are among those asked for in the pass over
    // the indexes.
    for (const bool isIndex : {false, true}) {
        if (isSchemaRead) break;
        const PrefKeys asked = AskedOf(*this, names);
        // Page 1 holds the schema, so roots begin at 2. A file of 40 pages is read in batches from
        // 2, 18 and 34, the last of only 7 pages.
        for (int first = 2; first <= pages; first += kRootsAtOnce) {
            // The copy is about to be rewritten, and a journal from its former content does not
            // belong to the new one.
            for (const char* journal : {"-journal", "-wal", "-shm"}) std::filesystem::remove(copy.string() + journal);
            const int count = std::min(kRootsAtOnce, pages - first + 1);
            PutBackTheSchema(bytes, copy, isPageSize ? pageSize : kSavePageSize, first, count);
            SaveFile db(copy, SQLITE_OPEN_READONLY);
            for (int page = first; page < first + count; ++page) {
                if (!isIndex) {
                    if (const auto scan = Prepare(db, fmt::format("SELECT rowid, key, value FROM t{}", page)))
                        TakeRows(*this, scan.get());
                    continue;
                }
                const auto scan = Prepare(db, fmt::format("SELECT key, rowid FROM t{0} INDEXED BY i{0}", page));
                while (scan && sqlite3_step(scan.get()) == SQLITE_ROW) {
                    if (sqlite3_column_type(scan.get(), 0) != SQLITE_TEXT) continue;
                    const auto name = std::get<std::string>(*ColumnOf(scan.get(), 0));
                    // A lookup finds only the names it is given, but this scan yields every entry;
                    // the rest are dropped, so that both ways gather the same kind of names.
                    if (!asked.contains(name)) continue;
                    indexNames.insert(name);
                    indexRowids.emplace(name, sqlite3_column_int64(scan.get(), 1));
                }
            }
        }
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix);
}

// Reads the loss from the one line with the summary. After it, " and 12 ..." gives a count of 12;
// where no digit follows " and ", the count stays as it was.
Loss LostIn(std::string_view log) {
    const size_t summary = log.find(" of the damaged save ");
    if (summary == std::string_view::npos) {
        ADD_FAILURE() << "the log does not say what was lost: " << log;
        return {};
    }
    // The line, in the log as its lines or as the text of its JSON.
    const size_t start = log.find_last_of("\n\"", summary) + 1;
    const std::string_view line = log.substr(start, log.find_first_of("\n\"", summary) - start);
    Loss loss{.mayBeMore = line.find("may be lost") != std::string_view::npos};
    // Looked for from the summary on, so that an " and " earlier in the line is not taken for the
    // count's.
    const size_t lost = line.find(" and ", summary - start);
    if (lost != std::string_view::npos &&
        std::isdigit(static_cast<unsigned char>(line[std::min(lost + 5, line.size() - 1)])))
        loss.count = std::stoi(std::string(line.substr(lost + 5, 12)));
    return loss;
}

Loss LostIn(std::span<const std::string> lines) {
    std::string log;
    // The line breaks let the other overload find where the summary's line starts and ends.
    for (const std::string& line : lines) log += line + "\n";
    return LostIn(log);
}

namespace {

// The bytes of a value as a row of the file holds them after its name: a text as it is (its first letters, as a
// long one goes on in pages of its own), a number big-endian in each width that its type may take.
std::vector<std::string> EncodingsOf(const PrefValue& value) {
    // Two's complement, cut to the width: 300 in two bytes is 01 2c, and -1 in one byte is ff.
    const auto bigEndian = [](uint64_t bits, int width) {
        std::string bytes;
        for (int i = width - 1; i >= 0; --i) bytes += static_cast<char>(bits >> (8 * i));
        return bytes;
    };
    if (const auto* text = std::get_if<std::string>(&value)) return {text->substr(0, 64)};
    if (const auto* real = std::get_if<double>(&value)) return {bigEndian(std::bit_cast<uint64_t>(*real), 8)};
    const int64_t number = std::get<int64_t>(value);
    // 0 and 1 take no bytes at all.
    if (number == 0 || number == 1) return {""};
    std::vector<std::string> encodings;
    // These are the widths that the format has for integers; there are none of 5 or 7 bytes. For
    // 300, a width of 1 is passed over and the other five each give an encoding.
    for (const int width : {1, 2, 3, 4, 6, 8}) {
        // The largest number that fits: 32,767 in two bytes, with -32,768 as the smallest. Width 8
        // is apart because the shift by 63 would overflow.
        const int64_t limit = width == 8 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (8 * width - 1)) - 1;
        if (number <= limit && number >= -limit - 1)
            encodings.push_back(bigEndian(static_cast<uint64_t>(number), width));
    }
    return encodings;
}

}  // namespace

// A record's body has no gaps, so a value follows its name directly. For 0 and 1, whose encoding
// is empty, finding the name alone is enough.
bool HoldsRowOf(std::string_view bytes, const std::string& name, const PrefValue& value) {
    return std::ranges::any_of(EncodingsOf(value), [&](const std::string& encoding) {
        return bytes.find(name + encoding) != std::string_view::npos;
    });
}

// Makes four checks: no kept value is unexplained, no row that reads whole is dropped or changed,
// the reported count covers the names known to be missing, and a report of no loss means that
// every written name is there. `mayMisread` excuses names from the second check only.
void ExpectHonestSalvage(const PrefTable& kept, Loss loss, const PrefTable& written, const std::filesystem::path& file,
                         std::span<const int64_t> rowids, const std::set<std::string>& mayMisread) {
    PrefKeys asked;
    for (const auto& [name, value] : written) asked.insert(name);
    for (const auto& [name, value] : kept) asked.insert(name);
    const DamagedFile damaged(file, rowids, asked);
    // The values of the rows by their names.
    std::multimap<std::string, Column, std::less<>> holders;
    for (const auto& [rowid, row] : damaged.rows) holders.emplace(row.first, row.second);
    // The values of the rows whose own name cannot tell the index wrong: it is unreadable, was never written, or the
    // index holds it for no row, so that the damage may be in that name rather than in the index's.
    std::set<Column> vouchable;
    for (const auto& [rowid, value] : damaged.unnamed) vouchable.insert(value);
    for (const auto& [rowid, row] : damaged.rows) {
        if (!written.contains(row.first) || !damaged.indexNames.contains(row.first)) vouchable.insert(row.second);
    }
    // A row that a read by rowid cannot reach, past a damaged interior page, still stands in the file's own bytes.
    std::string bytes = ReadFile(file).value_or("");
    // The newest rows may still be in the write-ahead log alone.
    bytes += ReadFile(file.string() + "-wal").value_or("");
    std::vector<std::string> foreign;
    for (const auto& [name, value] : kept) {
        const auto wrote = written.find(name);
        const bool isWritten = wrote != written.end() && wrote->second == value;
        const auto [first, end] = holders.equal_range(name);
        if (isWritten) continue;
        // Damage inside a row's value still leaves it that row's value, and a salvage cannot know
        // better, so keeping it is accepted.
        const bool isOwnRow = std::any_of(first, end, [&](const auto& row) { return row.second == value; });
        // A name that was never written and that no row holds comes from the index, which gives it a row; as far as a
        // judge that does not trust the index can tell, one that reads and whose own name may be the damaged one.
        const bool isIndexed = wrote == written.end() && first == end && vouchable.contains(value);
        // A written name whose value was damaged in a row that a read by rowid cannot reach.
        const bool isOwnUnreachedRow = wrote != written.end() && !isOwnRow && HoldsRowOf(bytes, name, value);
        // A written name whose row the index gives it, where the row's own name is unreadable, never written or one
        // that the index holds for no row: the row's value.
        const auto indexed = damaged.indexRowids.find(name);
        // Say the index leads key_007 to rowid 8, where the row's own name now reads kex_007. That
        // name was never written, so the row's value is accepted for key_007.
        bool isIndexedRow = false;
        if (wrote != written.end() && indexed != damaged.indexRowids.end()) {
            const auto [rows, rowsEnd] = damaged.rows.equal_range(indexed->second);
            const auto [unnamed, unnamedEnd] = damaged.unnamed.equal_range(indexed->second);
            const auto isDoubtful = [&](const std::string& own) {
                return !written.contains(own) || !damaged.indexNames.contains(own);
            };
            isIndexedRow = std::any_of(rows, rowsEnd,
                                       [&](const auto& row) {
                                           return row.second.second == value && isDoubtful(row.second.first);
                                       }) ||
                           std::any_of(unnamed, unnamedEnd, [&](const auto& row) { return row.second == value; });
        }
        if (!isOwnRow && !isIndexed && !isOwnUnreachedRow && !isIndexedRow) foreign.push_back(name);
    }
    EXPECT_THAT(foreign, ::testing::IsEmpty()) << "kept with a value that neither was written nor is its row's";
    std::vector<std::string> dropped;
    for (const auto& [rowid, row] : damaged.rows) {
        // Passed over are NULL values, names that several rows claim, as no one value is right for
        // them, and names that the caller excuses.
        if (!row.second || holders.count(row.first) > 1 || mayMisread.contains(row.first)) continue;
        const auto found = kept.find(row.first);
        if (found == kept.end() || found->second != *row.second) {
            dropped.push_back(fmt::format("{} (row {})", row.first, rowid));
        }
    }
    EXPECT_THAT(dropped, ::testing::IsEmpty()) << "read whole in their rows but were not kept as they are";
    // Names known from the index alone count too: their rows may be gone, but the file still says
    // that they existed.
    PrefKeys names = damaged.indexNames;
    for (const auto& [rowid, row] : damaged.rows) names.insert(row.first);
    int missing = 0;
    for (const std::string& name : names) missing += !kept.contains(name);
    // At least, not exactly: a salvage may know of losses that this judge could not read.
    EXPECT_GE(loss.count, missing) << "names of the damaged file that were not kept were not counted lost";
    if (loss.count == 0 && !loss.mayBeMore) {
        std::vector<std::string> unkept;
        for (const auto& [name, value] : written) {
            if (!kept.contains(name)) unkept.push_back(name);
        }
        EXPECT_THAT(unkept, ::testing::IsEmpty()) << "were written and not kept, yet none was lost, it says";
    }
}

// Stricter than ExpectHonestSalvage, as it compares with what was written and not with what the
// file still says. A name in `mayLose` may be absent but not wrong; one in `mayMisread` may be
// either.
void ExpectEveryKeyKept(const PrefTable& kept, const PrefTable& written, const std::set<std::string>& mayLose,
                        const std::set<std::string>& mayMisread) {
    std::vector<std::string> unkept;
    std::vector<std::string> wrong;
    for (const auto& [name, value] : written) {
        if (mayMisread.contains(name)) continue;
        const auto found = kept.find(name);
        if (found == kept.end()) {
            if (!mayLose.contains(name)) unkept.push_back(name);
        } else if (found->second != value) {
            wrong.push_back(name);
        }
    }
    EXPECT_THAT(unkept, ::testing::IsEmpty()) << "were not kept, of " << written.size();
    EXPECT_THAT(wrong, ::testing::IsEmpty()) << "were kept with a value that was not written";
}

namespace {

struct FileVarint {
    uint64_t value = 0;
    size_t size = 0;
};

// Seven bits to a byte, the highest first, with the top bit set while more follow: 82 2c gives 2 *
// 128 + 44 = 300, of size 2. Reading past the end of the bytes throws.
FileVarint ReadFileVarint(const std::string& bytes, size_t at) {
    FileVarint read;
    for (size_t i = 0; i < 9; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(at + i));
        read.size = i + 1;
        // The ninth byte has no flag and gives all its eight bits, which makes 8 * 7 + 8 = 64.
        if (i == 8) {
            read.value = read.value << 8 | byte;
            break;
        }
        read.value = read.value << 7 | (byte & 0x7f);
        if (!(byte & 0x80)) break;
    }
    return read;
}

std::string EncodeVarint(uint64_t value) {
    // Eight bytes of seven bits hold 56; above that the ninth byte's different form would be
    // needed, which the loop below does not write.
    if (value > (uint64_t{1} << 56) - 1) throw ContentError("no payload is {} bytes long", value);
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

// How much of a row's payload its leaf holds, the rest going on in overflow pages.
uint64_t LocalSizeOfARow(uint64_t size) {
    // With pages of 4,096 bytes, kMost is 4,061 and kLeast 489. A payload of 5,000 keeps 489 +
    // 4,511 % 4,092 = 908 bytes in its leaf, and the other 4,092 fill one overflow page. For 4,100
    // the sum would be 4,100, above kMost, so 489 stay.
    constexpr uint64_t kUsable = kSavePageSize;
    constexpr uint64_t kMost = kUsable - 35;
    constexpr uint64_t kLeast = (kUsable - 12) * 32 / 255 - 23;
    if (size <= kMost) return size;
    const uint64_t local = kLeast + (size - kLeast) % (kUsable - 4);
    return local <= kMost ? local : kLeast;
}

}  // namespace

// On page 1 the file header of 100 bytes comes before the page's own.
size_t PageHeaderAt(int page) {
    return static_cast<size_t>(page - 1) * kSavePageSize + (page == 1 ? 100 : 0);
}

uint32_t ReadBigEndian(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Overwrites in place and keeps the lowest `width` bytes of the value. The width must be 4 or
// less, as the shift may not reach the 32 bits of the value.
void WriteBigEndian(std::string& bytes, size_t at, int width, uint32_t value) {
    for (int i = 0; i < width; ++i) bytes.at(at + i) = static_cast<char>(value >> (8 * (width - 1 - i)));
}

// Only the contents change places. Whatever names either page by number, such as a parent or the
// schema, now leads to the other's content.
void SwapPages(std::string& bytes, int a, int b) {
    const size_t first = static_cast<size_t>(a - 1) * kSavePageSize;
    const size_t second = static_cast<size_t>(b - 1) * kSavePageSize;
    if (std::max(first, second) + kSavePageSize > bytes.size()) throw ContentError("no page {} or {}", a, b);
    std::swap_ranges(bytes.begin() + first, bytes.begin() + first + kSavePageSize, bytes.begin() + second);
}

// Parses leaves straight from the bytes, without SQLite. It throws on a page or row that does not
// have the expected form, so it is meant for pages that are still whole.
std::vector<TableCell> TableCells(const std::string& bytes, std::span<const int> leaves) {
    std::vector<TableCell> cells;
    for (const int page : leaves) {
        const size_t start = static_cast<size_t>(page - 1) * kSavePageSize;
        const size_t header = PageHeaderAt(page);
        if (bytes.at(header) != 0x0d) throw ContentError("page {} is no leaf of a table", page);
        const uint32_t count = ReadBigEndian(bytes, header + 3, 2);
        for (uint32_t i = 0; i < count; ++i) {
            // A leaf's header takes 8 bytes, then come the cell pointers, which count from the
            // page's start, on page 1 as well.
            TableCell cell{.page = page, .at = start + ReadBigEndian(bytes, header + 8 + 2 * i, 2)};
            const FileVarint size = ReadFileVarint(bytes, cell.at);
            const FileVarint rowid = ReadFileVarint(bytes, cell.at + size.size);
            cell.sizeWidth = size.size;
            cell.payloadSize = size.value;
            cell.rowid = static_cast<int64_t>(rowid.value);
            const size_t payload = cell.at + size.size + rowid.size;
            const FileVarint recordHeader = ReadFileVarint(bytes, payload);
            const FileVarint nameType = ReadFileVarint(bytes, payload + recordHeader.size);
            // Texts have the odd types from 13 up, and even ones are blobs. Type 27 is a text of
            // (27 - 13) / 2 = 7 bytes.
            if (nameType.value < 13 || nameType.value % 2 == 0)
                throw ContentError("a row of page {} has no name", page);
            // The size of the record's header counts itself, so the body, and with it the name as
            // first column, starts that far into the payload.
            cell.nameAt = payload + recordHeader.value;
            cell.name = bytes.substr(cell.nameAt, (nameType.value - 13) / 2);
            const uint64_t local = LocalSizeOfARow(cell.payloadSize);
            if (payload + local > start + kSavePageSize) throw ContentError("a row of page {} runs past it", page);
            if (local < cell.payloadSize) {
                uint64_t left = cell.payloadSize - local;
                const size_t pages = bytes.size() / kSavePageSize;
                // Right after the local part of the payload, four bytes give the first overflow
                // page; each of those starts with the number of the next.
                for (uint32_t next = ReadBigEndian(bytes, payload + local, 4); left > 0;) {
                    // Page 1 cannot be an overflow page, and a chain longer than the file has
                    // pages must run in a circle.
                    if (next < 2 || next > pages || cell.overflow.size() > pages)
                        throw ContentError("the row {} goes on in no page", cell.name);
                    cell.overflow.push_back(static_cast<int>(next));
                    left -= std::min<uint64_t>(left, kSavePageSize - 4);
                    next = ReadBigEndian(bytes, static_cast<size_t>(next - 1) * kSavePageSize, 4);
                }
            }
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

size_t VarintSize(uint64_t value) {
    return EncodeVarint(value).size();
}

// The new size must take as many bytes as the old, or the rest of the cell would shift: a size of
// 100 takes one byte and cannot become 200, which takes two. The payload itself is untouched, so
// the cell then claims more or less than it has.
void SetPayloadSize(std::string& bytes, const TableCell& cell, uint64_t size) {
    const std::string encoded = EncodeVarint(size);
    if (encoded.size() != cell.sizeWidth)
        throw ContentError("a size of {} does not fit in the cell of {}", size, cell.name);
    bytes.replace(cell.at, encoded.size(), encoded);
}

// Follows the trunks from byte 32 of the file header. Each trunk holds the number of the next, 0
// at the end, then a count and that many leaf pages.
Freelist FreelistOf(const std::string& bytes) {
    Freelist freelist;
    const size_t pages = bytes.size() / kSavePageSize;
    for (uint32_t trunk = ReadBigEndian(bytes, 32, 4); trunk != 0;) {
        // More trunks than the file has pages means that the chain loops.
        if (trunk > pages || freelist.trunks.size() > pages) throw ContentError("the freelist runs past the file");
        freelist.trunks.push_back(static_cast<int>(trunk));
        const size_t at = static_cast<size_t>(trunk - 1) * kSavePageSize;
        const uint32_t count = ReadBigEndian(bytes, at + 4, 4);
        for (uint32_t leaf = 0; leaf < count; ++leaf) {
            freelist.leaves.push_back(static_cast<int>(ReadBigEndian(bytes, at + 8 + 4 * leaf, 4)));
        }
        trunk = ReadBigEndian(bytes, at, 4);
    }
    return freelist;
}

void FreeZeroedPages(const std::filesystem::path& save, int count) {
    {
        SaveFile db(save);
        // Makes SQLite write zeros over what the DELETE below frees, the opposite of
        // DeleteRowsOntoTheFreelist.
        db.Run("PRAGMA secure_delete = ON; BEGIN");
        for (int row = 0; row < count; ++row) {
            // Each value is the row's number padded with zeros to 80 digits, so that the rows take
            // up enough room to fill pages.
            db.Run(fmt::format("INSERT INTO prefs(key, value) VALUES('spare_{:05}', '{:0>80}')", row, row));
        }
        db.Run("COMMIT");
        db.Run("DELETE FROM prefs WHERE key >= 'spare_' AND key < 'spare~'");
    }
    const std::string bytes = ReadFile(save).value();
    const Freelist freelist = FreelistOf(bytes);
    if (freelist.leaves.empty()) throw ContentError("the deleted rows left no pages on the freelist");
    // Trunks are not checked, because they hold the numbers of the list itself.
    for (const int page : freelist.leaves) {
        const std::string_view held(bytes.data() + static_cast<size_t>(page - 1) * kSavePageSize, kSavePageSize);
        if (held.find_first_not_of('\0') != std::string_view::npos)
            throw ContentError("free page {} holds bytes", page);
    }
}

}  // namespace quindle
