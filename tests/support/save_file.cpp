#include "support/save_file.h"

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/core/content_error.h"

namespace quindle {

namespace {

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
            return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
        }
    }
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& file, int flags) {
    sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
}

SaveFile::~SaveFile() {
    sqlite3_close(_db);
}

void SaveFile::Run(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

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
    const Rows rows = Query("SELECT pageno, pagetype FROM dbstat WHERE name = ?1 ORDER BY path", tree).value();
    for (const auto& row : rows) {
        pages.emplace_back(std::get<int64_t>(*row[0]), std::get<std::string>(*row[1]));
    }
    return pages;
}

std::vector<int> TablePages(const std::filesystem::path& save) {
    std::vector<int> numbers;
    for (const auto& [page, type] : SaveFile(save, SQLITE_OPEN_READONLY).Pages("prefs")) numbers.push_back(page);
    return numbers;
}

std::vector<int64_t> Rowids(const std::filesystem::path& save) {
    std::vector<int64_t> rowids;
    const Rows rows = SaveFile(save, SQLITE_OPEN_READONLY).Query("SELECT rowid FROM prefs").value();
    for (const auto& row : rows) {
        rowids.push_back(std::get<int64_t>(*row[0]));
    }
    return rowids;
}

std::optional<PrefValue> LookUp(const std::filesystem::path& save, const std::string& key) {
    const auto found = SaveFile(save, SQLITE_OPEN_READONLY).Query("SELECT value FROM prefs WHERE key = ?1", key);
    return found && !found->empty() ? found->front()[0] : std::nullopt;
}

void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance) {
    for (int flip = 0; flip < count; ++flip) {
        const int page = pages[std::uniform_int_distribution<size_t>(0, pages.size() - 1)(chance)];
        bytes[(page - 1) * kSavePageSize + std::uniform_int_distribution<int>(0, kSavePageSize - 1)(chance)] ^=
            static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(chance));
    }
}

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
        bytes[at + bit / 8] ^= static_cast<char>(1 << bit % 8);
        WriteFile(save, bytes);
        return;
    }
    throw ContentError("no page of the table holds {}", text);
}

DamagedFile::DamagedFile(const std::filesystem::path& file, std::span<const int64_t> rowids, const PrefKeys& names) {
    // Read from a copy with its journals: reading may add files beside it, or play a journal back.
    const std::filesystem::path copy = file.string() + ".judged";
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
        std::filesystem::remove(copy.string() + journal);
        if (std::filesystem::exists(file.string() + journal)) {
            std::filesystem::copy_file(file.string() + journal, copy.string() + journal);
        }
    }
    {
        SaveFile db(copy, SQLITE_OPEN_READWRITE);
        // Each row that a statement reads before it fails.
        const auto take = [&](const char* sql, std::optional<int64_t> from) {
            sqlite3_stmt* rowsRead = nullptr;
            if (sqlite3_prepare_v2(db.get(), sql, -1, &rowsRead, nullptr) != SQLITE_OK) return;
            if (from) sqlite3_bind_int64(rowsRead, 1, *from);
            while (sqlite3_step(rowsRead) == SQLITE_ROW) {
                if (sqlite3_column_type(rowsRead, 1) != SQLITE_TEXT) continue;
                const int64_t rowid = sqlite3_column_int64(rowsRead, 0);
                const auto read = std::pair(std::get<std::string>(*ColumnOf(rowsRead, 1)), ColumnOf(rowsRead, 2));
                const auto same = [&](const auto& known) { return known.first == rowid && known.second == read; };
                if (std::ranges::none_of(rows, same)) rows.emplace(rowid, read);
            }
            sqlite3_finalize(rowsRead);
        };
        // A plain scan up to the damage, and from each rowid a lookup and a few rows on: a damaged divider can send
        // a lookup astray, past rows that a scan from before them still reaches.
        take("SELECT rowid, key, value FROM prefs NOT INDEXED", std::nullopt);
        for (const int64_t rowid : rowids) {
            take("SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid = ?1", rowid);
            take("SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 4", rowid);
        }
        PrefKeys asked = names;
        for (const auto& [rowid, row] : rows) asked.insert(row.first);
        // The index alone, without the row it leads to.
        const std::string lookup = fmt::format("SELECT rowid FROM prefs INDEXED BY {} WHERE key = ?1", kKeyIndex);
        for (const std::string& name : asked) {
            const auto found = db.Query(lookup.c_str(), name);
            if (found && !found->empty()) indexNames.insert(name);
        }
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix);
}

int LostIn(std::string_view log) {
    const size_t summary = log.find(" of the damaged save ");
    if (summary == std::string_view::npos) {
        ADD_FAILURE() << "the log does not say what was lost: " << log;
        return 0;
    }
    const size_t lost = log.find(" and ", summary) + 5;
    return log.substr(lost, 4) == "none" ? 0 : std::stoi(std::string(log.substr(lost, 12)));
}

void ExpectHonestSalvage(const PrefTable& kept, int lost, const PrefTable& written, const std::filesystem::path& file,
                         std::span<const int64_t> rowids) {
    PrefKeys asked;
    for (const auto& [name, value] : written) asked.insert(name);
    for (const auto& [name, value] : kept) asked.insert(name);
    const DamagedFile damaged(file, rowids, asked);
    std::map<std::string, int> holders;
    for (const auto& [rowid, row] : damaged.rows) ++holders[row.first];
    for (const auto& [name, value] : kept) {
        const auto wrote = written.find(name);
        const bool isWritten = wrote != written.end() && wrote->second == value;
        const bool isOwnRow = std::ranges::any_of(damaged.rows, [&](const auto& entry) {
            return entry.second.first == name && entry.second.second == value;
        });
        // A name that was never written and that no row holds comes from the index, which gives it a row: one of
        // those that read, as far as a judge can tell that does not trust the index.
        const bool isIndexed =
            wrote == written.end() && !holders.contains(name) &&
            std::ranges::any_of(damaged.rows, [&](const auto& row) { return row.second.second == value; });
        EXPECT_TRUE(isWritten || isOwnRow || isIndexed)
            << name << " was kept with a value that neither was written nor is its row's";
    }
    for (const auto& [rowid, row] : damaged.rows) {
        if (!row.second || holders[row.first] > 1) continue;
        const auto found = kept.find(row.first);
        EXPECT_TRUE(found != kept.end() && found->second == *row.second)
            << "the row " << rowid << " of " << row.first << " reads whole but was not kept as it is";
    }
    PrefKeys names = damaged.indexNames;
    for (const auto& [rowid, row] : damaged.rows) names.insert(row.first);
    int missing = 0;
    for (const std::string& name : names) missing += !kept.contains(name);
    EXPECT_GE(lost, missing) << "names of the damaged file that were not kept were not counted lost";
}

}  // namespace quindle
