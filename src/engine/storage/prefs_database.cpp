#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <optional>

namespace quindle {
namespace {

namespace fs = std::filesystem;
using Kind = DatabaseError::Kind;

// Long enough to sit out a backup tool reading the file, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 250;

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
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Kind::Busy;
        default:
            return Kind::Disk;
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

// Opens the file only for reading. Its journal is read too, so that a save in WAL mode shows its latest rows.
std::string ReadOnlyUri(const fs::path& file) {
    // With "file://" a path that begins with "//" cannot be taken for the name of a host.
    std::string uri = "file://";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?mode=ro";
}

// Interrupts every statement of the salvage once its time is up.
class Deadline {
public:
    Deadline(sqlite3* db, std::chrono::steady_clock::duration time) : _end(std::chrono::steady_clock::now() + time) {
        sqlite3_progress_handler(db, kStepsBetweenClockReads, &Deadline::IsOver, this);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    bool isOver() const { return std::chrono::steady_clock::now() >= _end; }

private:
    static constexpr int kStepsBetweenClockReads = 1000;
    static int IsOver(void* deadline) { return static_cast<Deadline*>(deadline)->isOver(); }

    std::chrono::steady_clock::time_point _end;
};

enum class Seek { Row, End, Fails };

class Salvager {
public:
    Salvager(sqlite3* db, std::chrono::steady_clock::duration time, SalvagedPrefs& salvaged)
        : _db(db), _deadline(db, time), _salvaged(salvaged) {}

    void Run() {
        const bool isTableWhole = WalkTable();
        const bool isIndexWhole = ReadIndex();
        Decide();
        _salvaged.isPartial = (!isTableWhole && !isIndexWhole) || _deadline.isOver();
    }

private:
    // Reads the rows of `rows` (rowid, key, value) until its end or the first that fails. Answers whether it reached
    // the end; `last` is the rowid of the last row read.
    bool TakeRows(Statement& rows, std::optional<int64_t>& last) {
        try {
            while (rows.NextRow()) {
                last = rows.Integer(0);
                if (auto value = rows.Value(2)) {
                    _walked.emplace(*last, std::move(*value));
                    _walkedRowids.emplace(rows.Text(1), *last);
                }
            }
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    // Answers whether it read every row.
    bool WalkTable() {
        std::optional<int64_t> last;
        Statement forward(_db, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid");
        if (TakeRows(forward, last)) return true;
        if (last != std::numeric_limits<int64_t>::max()) {
            SeekPastDamage(last ? *last + 1 : std::numeric_limits<int64_t>::min());
        }
        return false;
    }

    // A damaged page costs only its own rows. A seek to a rowid in it fails, and one past it lands on the next
    // sound page, so the walk goes on from the first rowid whose seek does not fail.
    void SeekPastDamage(int64_t from) {
        Statement rows(_db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid");
        for (std::optional<int64_t> next = from; next && !_deadline.isOver();) {
            std::optional<int64_t> last;
            rows.Bind(1, *next);
            const bool isAtEnd = TakeRows(rows, last);
            rows.Reset();
            if (isAtEnd) return;
            if (!last) {
                next = FirstSeekPast(*next);
                continue;
            }
            // A damaged page may hold rowids out of order, so that the walk would step back.
            const int64_t reached = std::max(*last, *next);
            if (reached == std::numeric_limits<int64_t>::max()) return;
            next = reached + 1;
        }
    }

    // The first rowid after `failing` whose seek does not fail: found by steps that double, then by halving the
    // last step.
    std::optional<int64_t> FirstSeekPast(int64_t failing) {
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        int64_t low = failing;
        int64_t high = 0;
        for (int64_t step = 1;; step = step > kMax / 2 ? kMax : step * 2) {
            high = low > kMax - step ? kMax : low + step;
            if (SeekFrom(high) != Seek::Fails) break;
            if (high == kMax || _deadline.isOver()) return std::nullopt;
            low = high;
        }
        while (high - low > 1 && !_deadline.isOver()) {
            const int64_t middle = low + (high - low) / 2;
            (SeekFrom(middle) == Seek::Fails ? low : high) = middle;
        }
        return high;
    }

    Seek SeekFrom(int64_t rowid) {
        if (!_seek) {
            // The same columns as the walk, so that the walk does not fail where the seek did not.
            _seek.emplace(_db,
                          "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
        }
        Seek seek = Seek::Fails;
        try {
            _seek->Bind(1, rowid);
            seek = _seek->NextRow() ? Seek::Row : Seek::End;
        } catch (const DatabaseError&) {
        }
        _seek->Reset();
        return seek;
    }

    // Answers whether it read every name.
    bool ReadIndex() {
        try {
            Statement names(_db, "SELECT key, rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key");
            while (names.NextRow()) {
                _indexRowids.emplace(names.Text(0), names.Integer(1));
                _indexNames.emplace(names.Integer(1), names.Text(0));
            }
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    // What a lookup by the name finds is the truth for that name. Failing that, the row that the index gives the name,
    // or else a row that the walk read under it, unless the index gives that row another name.
    void Decide() {
        std::optional<Statement> byName;
        try {
            byName.emplace(_db, "SELECT value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key = ?1");
        } catch (const DatabaseError&) {
        }
        PrefKeys names;
        for (const auto& [key, rowid] : _indexRowids) names.insert(key);
        for (const auto& [key, rowid] : _walkedRowids) names.insert(key);
        for (const std::string& key : names) {
            const Found found = byName && !_deadline.isOver() ? LookUp(*byName, key) : Found::Fails;
            if (found == Found::Value) continue;
            if (const PrefValue* row = RowOf(key)) {
                _salvaged.values.emplace(key, *row);
            } else if (found == Found::Fails || _indexRowids.contains(key)) {
                ++_salvaged.lost;
            }
        }
    }

    const PrefValue* RowOf(const std::string& key) const {
        if (const auto indexed = _indexRowids.find(key); indexed != _indexRowids.end()) {
            if (const auto row = _walked.find(indexed->second); row != _walked.end()) return &row->second;
        }
        const auto walked = _walkedRowids.find(key);
        if (walked == _walkedRowids.end()) return nullptr;
        const auto named = _indexNames.find(walked->second);
        return named == _indexNames.end() || named->second == key ? &_walked.at(walked->second) : nullptr;
    }

    enum class Found { Value, Nothing, Fails };

    Found LookUp(Statement& byName, const std::string& key) {
        Found found = Found::Fails;
        try {
            byName.Bind(1, key);
            found = Found::Nothing;
            if (byName.NextRow()) {
                if (auto value = byName.Value(0)) {
                    _salvaged.values.emplace(key, std::move(*value));
                    found = Found::Value;
                }
            }
        } catch (const DatabaseError&) {
            found = Found::Fails;
        }
        byName.Reset();
        return found;
    }

    sqlite3* _db;
    Deadline _deadline;
    SalvagedPrefs& _salvaged;
    std::optional<Statement> _seek;
    // The rows that the walk read by rowid, and the first rowid of each name.
    std::map<int64_t, PrefValue> _walked;
    std::map<std::string, int64_t, std::less<>> _walkedRowids;
    // The index's entries both ways.
    std::map<std::string, int64_t, std::less<>> _indexRowids;
    std::map<int64_t, std::string> _indexNames;
};

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) : _db(nullptr, sqlite3_close) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open(file.c_str(), &db);
    _db.reset(db);
    Check(db, code);
    // The library falls back to reading alone, which would only show at the first save.
    if (sqlite3_db_readonly(db, "main") == 1) throw DatabaseError("it may be read but not written", Kind::NoAccess);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file is known to be sound, closing must not fold a journal in WAL mode into it: a damaged file is
    // set aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SalvagedPrefs PrefsDatabase::Salvage(const std::filesystem::path& file, std::chrono::steady_clock::duration time) {
    SalvagedPrefs salvaged;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(ReadOnlyUri(file).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    try {
        Check(db.get(), code);
        Salvager(db.get(), time, salvaged).Run();
    } catch (const DatabaseError&) {
        // The file, or the table's own description, cannot be read.
        salvaged.isPartial = true;
    }
    return salvaged;
}

PrefTable PrefsDatabase::ReadAll() {
    sqlite3* db = _db.get();
    Statement integrity(db, "PRAGMA integrity_check(1)");
    if (!integrity.NextRow() || integrity.Text(0) != "ok") throw DatabaseError(integrity.Text(0), Kind::Damage);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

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
