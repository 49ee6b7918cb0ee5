#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/storage/wal_file.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using Kind = DatabaseError::Kind;

// Long enough to sit out a backup tool reading the file, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 250;

bool IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// The error of the last call on the save's file that failed, 0 when none did.
int LastErrorOfTheFile(sqlite3* db) {
    int error = 0;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK ? error : 0;
}

Kind KindOf(sqlite3* db, int code) {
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
        case SQLITE_FULL:
            return Kind::Full;
        case SQLITE_IOERR:
            // SQLite tells only ENOSPC as full: a full quota comes as a failed write. The system's error may be
            // overwritten by the calls that undo the write before it is asked for; the save's file keeps its own.
            return IsFull(sqlite3_system_errno(db)) || IsFull(LastErrorOfTheFile(db)) ? Kind::Full : Kind::Disk;
        default:
            return Kind::Disk;
    }
}

void Check(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(db), KindOf(db, code));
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
    int Type(int column) { return sqlite3_column_type(_handle, column); }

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

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

bool IsZero(std::span<const uint8_t> bytes) {
    return std::ranges::all_of(bytes, [](uint8_t byte) { return byte == 0; });
}

// The pages of a sound save as its file and the whole transactions of its journal in WAL mode hold them.
class SavedPages {
public:
    SavedPages(const char* file, size_t pageSize)
        : _file(ReadFile(file).value_or("")),
          _wal(ReadFile(std::string(file) + "-wal").value_or("")),
          _pageSize(pageSize) {
        for (const WalFrame& frame : ReadWal(Bytes(_wal)).committed) {
            if (frame.bytes.size() == pageSize) _newer[frame.page] = frame.bytes;
        }
    }

    // Empty when neither holds the page whole.
    std::span<const uint8_t> Page(uint32_t page) const {
        if (const auto newer = _newer.find(page); newer != _newer.end()) return newer->second;
        const std::span<const uint8_t> file = Bytes(_file);
        const uint64_t start = uint64_t{page - 1} * _pageSize;
        if (page == 0 || start >= file.size() || file.size() - start < _pageSize) return {};
        return file.subspan(start, _pageSize);
    }

private:
    static std::span<const uint8_t> Bytes(const std::string& bytes) {
        return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    }

    std::string _file;
    std::string _wal;
    size_t _pageSize;
    std::unordered_map<uint32_t, std::span<const uint8_t>> _newer;
};

// Of page 1: the first trunk page of the freelist and the count of free pages, and the bytes that each page keeps
// for other uses at its end.
constexpr size_t kFirstTrunkAt = 32;
constexpr size_t kFreeCountAt = 36;
constexpr size_t kReservedAt = 20;

// Whether every free page of a sound save holds zeros but for the list itself: a trunk page its next trunk, its count
// and its leaves' numbers, a leaf page nothing. A list that does not read as `count` pages holds anything.
bool FreePagesHoldOnlyZeros(const SavedPages& pages, size_t pageSize, int64_t count) {
    const std::span<const uint8_t> first = pages.Page(1);
    if (first.size() < kFreeCountAt + 4 || BigEndian32(first, kFreeCountAt) != count) return false;
    const size_t usable = pageSize - first[kReservedAt];
    int64_t seen = 0;
    for (uint32_t trunk = BigEndian32(first, kFirstTrunkAt); trunk != 0;) {
        const std::span<const uint8_t> page = pages.Page(trunk);
        if (page.empty() || ++seen > count) return false;
        const uint32_t leaves = BigEndian32(page, 4);
        if (leaves > usable / 4 - 2 || !IsZero(page.subspan(8 + 4 * size_t{leaves}, usable - 8 - 4 * size_t{leaves})))
            return false;
        for (uint32_t i = 0; i < leaves; ++i) {
            const std::span<const uint8_t> leaf = pages.Page(BigEndian32(page, 8 + 4 * size_t{i}));
            if (leaf.empty() || ++seen > count || !IsZero(leaf.first(usable))) return false;
        }
        trunk = BigEndian32(page, 0);
    }
    return seen == count;
}

int64_t Number(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    return statement.NextRow() ? statement.Integer(0) : 0;
}

// A salvage reads every page that holds cells, free or not: a save written elsewhere, without secure delete, may hold
// old rows on its free pages, which a vacuum clears once. The usual save has no free page, or only zeroed ones, and
// costs a count. A vacuum that fails costs nothing but its being tried again at the next launch.
void ClearFreePages(sqlite3* db) {
    const int64_t count = Number(db, "PRAGMA freelist_count");
    if (count == 0) return;
    const auto pageSize = static_cast<size_t>(Number(db, "PRAGMA page_size"));
    if (FreePagesHoldOnlyZeros(SavedPages(sqlite3_db_filename(db, "main"), pageSize), pageSize, count)) return;
    try {
        Execute(db, "VACUUM");
        Log::Info("The save's {} free pages held old values; they were cleared", count);
    } catch (const DatabaseError& error) {
        Log::Warning("The save's free pages hold old values and could not be cleared ({})", error.what());
    }
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Path path) : _db(nullptr, sqlite3_close) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (path == Path::NoLink ? SQLITE_OPEN_NOFOLLOW : 0);
    const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    _db.reset(db);
    Check(db, code);
    // The library falls back to reading alone, which would only show at the first save.
    if (sqlite3_db_readonly(db, "main") == 1) throw DatabaseError("it may be read but not written", Kind::NoAccess);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file is known to be sound, closing must not fold a journal in WAL mode into it: a damaged file is
    // set aside as it was found.
    Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // Freed pages and deleted rows are overwritten with zeros, so that no salvage of a damaged save can take an old
    // value for a live one, even when the list of free pages is damaged too.
    Execute(db, "PRAGMA secure_delete = ON");
}

PrefTable PrefsDatabase::ReadAll() {
    sqlite3* db = _db.get();
    {
        Statement integrity(db, "PRAGMA integrity_check(1)");
        if (!integrity.NextRow() || integrity.Text(0) != "ok") throw DatabaseError(integrity.Text(0), Kind::Damage);
    }
    Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
    ClearFreePages(db);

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
