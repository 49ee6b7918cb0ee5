#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>

namespace quindle {
namespace {

namespace fs = std::filesystem;
using Kind = DatabaseError::Kind;

// Long enough to sit out a backup tool reading the file, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 250;
// Rows looked up one by one between the ends that the scans reached. Enough for any save of ours, and over in
// well under a second.
constexpr int64_t kMaxProbes = 100'000;

Kind KindOf(int code) {
    switch (code & 0xff) {
        // SQLITE_ERROR is what a database with a foreign schema answers to our statements.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:
            return Kind::Damage;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return Kind::NoAccess;
        default:
            return Kind::Passing;
    }
}

void Check(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(db), KindOf(code));
}

void Execute(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) { Check(db, sqlite3_prepare_v2(db, sql, -1, &_handle, nullptr)); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    void Bind(int index, int64_t value) { Check(_db, sqlite3_bind_int64(_handle, index, value)); }
    void Bind(int index, double value) { Check(_db, sqlite3_bind_double(_handle, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(_db, sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow() {
        const int code = sqlite3_step(_handle);
        Check(_db, code);
        return code == SQLITE_ROW;
    }

    void Run() {
        NextRow();
        Reset();
    }
    void Reset() { sqlite3_reset(_handle); }

    int64_t Integer(int column) { return sqlite3_column_int64(_handle, column); }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
    }

    std::optional<PrefValue> Value(int column) {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER:
                return int64_t{sqlite3_column_int64(_handle, column)};
            case SQLITE_FLOAT:
                return sqlite3_column_double(_handle, column);
            case SQLITE_NULL:
                return std::nullopt;
            default:
                return Text(column);
        }
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _handle = nullptr;
};

void WriteRows(sqlite3* db, const PrefTable& values, const PrefKeys& changed) {
    Execute(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    Statement store(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            store.Bind(1, key);
            std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            store.Run();
        } else {
            erase.Bind(1, key);
            erase.Run();
        }
    }
}

// Opens the file only for reading, and tells the library to take it as it is: a journal beside it is not played back.
std::string ReadOnlyUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

// Takes the rows of `rows` (rowid, key, value) until its end or the first row that fails. Answers whether it
// reached the end, and the rowid of the last row taken.
bool TakeRows(Statement& rows, PrefTable& values, int64_t& lastRowid) {
    try {
        while (rows.NextRow()) {
            lastRowid = rows.Integer(0);
            if (auto value = rows.Value(2)) values.emplace(rows.Text(1), std::move(*value));
        }
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

// Whether the row was there and could be read; a missing one is no loss.
bool TakeOne(Statement& lookup, PrefTable& values, const std::string& key = {}) {
    bool isRead = true;
    try {
        if (lookup.NextRow()) {
            if (auto value = lookup.Value(1)) values.emplace(key.empty() ? lookup.Text(0) : key, std::move(*value));
        } else {
            isRead = key.empty();
        }
    } catch (const DatabaseError&) {
        isRead = false;
    }
    lookup.Reset();
    return isRead;
}

void SalvageRows(sqlite3* db, SalvagedPrefs& salvaged) {
    PrefTable& values = salvaged.values;
    int64_t low = std::numeric_limits<int64_t>::min();
    Statement forward(db, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid");
    if (TakeRows(forward, values, low)) return;
    salvaged.isPartial = true;

    int64_t high = std::numeric_limits<int64_t>::max();
    Statement backward(db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid > ?1 ORDER BY rowid DESC");
    backward.Bind(1, low);
    TakeRows(backward, values, high);

    // A damaged page costs only its own rows: the rows of sound pages in between are found by their rowids.
    Statement byRowid(db, "SELECT key, value FROM prefs WHERE rowid = ?1");
    const int64_t first = low == std::numeric_limits<int64_t>::min() ? 0 : low + 1;
    for (int64_t rowid = first; rowid < high && rowid - first < kMaxProbes; ++rowid) {
        byRowid.Bind(1, rowid);
        TakeOne(byRowid, values);
    }

    // The key index may still name rows that the table cannot reach by rowid.
    std::vector<std::string> named;
    try {
        Statement keys(db, "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key");
        while (keys.NextRow()) named.push_back(keys.Text(0));
    } catch (const DatabaseError&) {
    }
    Statement byKey(db, "SELECT value FROM prefs WHERE key = ?1");
    for (const std::string& key : named) {
        if (values.contains(key)) continue;
        byKey.Bind(1, key);
        if (!TakeOne(byKey, values, key)) ++salvaged.lost;
    }
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) : _db(nullptr, sqlite3_close) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open(file.c_str(), &db);
    _db.reset(db);
    Check(db, code);
    // The library falls back to reading alone, which would only show at the first save.
    if (sqlite3_db_readonly(db, "main") == 1) throw DatabaseError("it may be read but not written", Kind::NoAccess);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

SalvagedPrefs PrefsDatabase::Salvage(const std::filesystem::path& file) {
    SalvagedPrefs salvaged;
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(ReadOnlyUri(file).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (code != SQLITE_OK) return salvaged;
    try {
        SalvageRows(db.get(), salvaged);
    } catch (const DatabaseError&) {
        // The table's own description cannot be read.
        salvaged.isPartial = true;
    }
    return salvaged;
}

PrefTable PrefsDatabase::ReadAll() {
    sqlite3* db = _db.get();
    Statement integrity(db, "PRAGMA integrity_check(1)");
    if (!integrity.NextRow() || integrity.Text(0) != "ok") throw DatabaseError(integrity.Text(0), Kind::Damage);

    // The table is made by the first save, so that the game can start on a full disk.
    PrefTable values;
    if (!Statement(db, "SELECT 1 FROM sqlite_master").NextRow()) return values;

    Statement rows(db, "SELECT key, value FROM prefs");
    while (rows.NextRow()) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void PrefsDatabase::Write(const PrefTable& values, const PrefKeys& changed) {
    sqlite3* db = _db.get();
    Execute(db, "BEGIN IMMEDIATE");
    try {
        WriteRows(db, values, changed);
        Execute(db, "COMMIT");
    } catch (const DatabaseError&) {
        // Some failures have rolled back already, so the result is of no interest.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace quindle
