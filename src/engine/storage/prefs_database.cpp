#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <span>
#include <tuple>

namespace quindle {
namespace {

namespace fs = std::filesystem;
using Kind = DatabaseError::Kind;

// Long enough to sit out a backup tool reading the file, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 250;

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
            // SQLite tells only ENOSPC as full: a full quota comes as a failed write.
            switch (sqlite3_system_errno(db)) {
                case ENOSPC:
                case EDQUOT:
                    return Kind::Full;
                default:
                    return Kind::Disk;
            }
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

// The salvage's time: the file is read for the first three quarters of it, and what was read is sorted out in the
// rest. Every statement is interrupted once the reading time is up.
class Deadline {
public:
    Deadline(sqlite3* db, std::chrono::steady_clock::duration time)
        : _readingEnd(std::chrono::steady_clock::now() + time * 3 / 4), _end(_readingEnd + time / 4) {
        sqlite3_progress_handler(db, kStepsBetweenClockReads, &Deadline::IsReadingOver, this);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    bool isReadingOver() const { return std::chrono::steady_clock::now() >= _readingEnd; }
    bool isOver() const { return std::chrono::steady_clock::now() >= _end; }

private:
    static constexpr int kStepsBetweenClockReads = 1000;
    static int IsReadingOver(void* deadline) { return static_cast<Deadline*>(deadline)->isReadingOver(); }

    std::chrono::steady_clock::time_point _readingEnd;
    std::chrono::steady_clock::time_point _end;
};

enum class Seek { Row, End, Fails };

// One row of the table as it reads. A name that is not a text cannot be read as one.
struct Row {
    int64_t rowid = 0;
    std::optional<std::string> name;
    std::optional<PrefValue> value;

    // Damage can give two rows one rowid, and a walk that seeks past damage can meet a row twice.
    auto operator<=>(const Row&) const = default;
};

// An entry of the key index.
struct Entry {
    std::string name;
    int64_t rowid = 0;

    auto operator<=>(const Entry&) const = default;
};

class Salvager {
public:
    Salvager(sqlite3* db, std::chrono::steady_clock::duration time, SalvagedPrefs& salvaged)
        : _db(db), _deadline(db, time), _salvaged(salvaged) {}

    void Run() {
        const bool isTableWhole = WalkTable();
        Settle();
        const bool isIndexWhole = ReadIndex();
        ReadRowsThatTheIndexGives();
        Settle();
        SortOut();
        KeepOwnNames();
        KeepNamesThatOnlyTheIndexKnows();
        CountLost();
        _salvaged.isPartial = (!isTableWhole && !isIndexWhole) || _deadline.isReadingOver();
    }

private:
    // From the columns rowid, key and value.
    void Take(Statement& rows) {
        Row& row = _rows.emplace_back(Row{.rowid = rows.Integer(0)});
        if (rows.Type(1) == SQLITE_TEXT) row.name = rows.Text(1);
        row.value = rows.Value(2);
    }

    // Sorts the rows by rowid, each once.
    void Settle() {
        std::ranges::sort(_rows);
        const auto repeated = std::ranges::unique(_rows);
        _rows.erase(repeated.begin(), repeated.end());
    }

    std::span<const Row> RowsAt(int64_t rowid) const { return std::ranges::equal_range(_rows, rowid, {}, &Row::rowid); }

    // Reads the rows of `rows` (rowid, key, value) until its end or the first that fails. Answers whether it reached
    // the end; `last` is the rowid of the last row read.
    bool TakeRows(Statement& rows, std::optional<int64_t>& last) {
        try {
            while (rows.NextRow()) {
                last = rows.Integer(0);
                Take(rows);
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
        for (std::optional<int64_t> next = from; next && !_deadline.isReadingOver();) {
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
            if (high == kMax || _deadline.isReadingOver()) return std::nullopt;
            low = high;
        }
        while (high - low > 1 && !_deadline.isReadingOver()) {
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

    // Reads the index's entries in the order of their names until the end or the first that fails. Answers whether
    // it reached the end; `last` is the last name read.
    bool TakeEntries(Statement& entries, std::optional<std::string>& last) {
        try {
            while (entries.NextRow()) {
                if (entries.Type(0) != SQLITE_TEXT) continue;
                last = entries.Text(0);
                _entries.push_back({*last, entries.Integer(1)});
            }
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    // Answers whether it read every entry. Past a damaged page of the index, it goes on from each name of the table
    // that sorts after the last entry read, so that a damaged page costs the index only its own entries.
    bool ReadIndex() {
        try {
            std::optional<std::string> last;
            Statement all(_db, "SELECT key, rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key");
            if (TakeEntries(all, last)) return true;
            std::set<std::string_view> names;
            for (const Row& row : _rows) {
                if (row.name) names.insert(*row.name);
            }
            Statement from(_db,
                           "SELECT key, rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key >= ?1 "
                           "ORDER BY key");
            for (auto next = last ? names.upper_bound(*last) : names.begin();
                 next != names.end() && !_deadline.isReadingOver(); next = names.upper_bound(*last)) {
                // Bound as it is: the statement reads it until it is reset.
                const std::string seek(*next);
                last = seek;
                from.Bind(1, seek);
                const bool isAtEnd = TakeEntries(from, last);
                from.Reset();
                if (isAtEnd) break;
            }
        } catch (const DatabaseError&) {
        }
        return false;
    }

    // The rows that the index gives but the walk did not reach, each read by its rowid through the table alone: a seek
    // past a damaged part lands on the first rowid whose seek does not fail, which can be past rows that still read.
    void ReadRowsThatTheIndexGives() {
        std::vector<int64_t> missing;
        for (const Entry& entry : _entries) {
            if (RowsAt(entry.rowid).empty()) missing.push_back(entry.rowid);
        }
        std::optional<Statement> byRowid;
        for (const int64_t rowid : missing) {
            if (_deadline.isReadingOver()) return;
            try {
                if (!byRowid) byRowid.emplace(_db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid = ?1");
                byRowid->Bind(1, rowid);
                if (byRowid->NextRow()) Take(*byRowid);
            } catch (const DatabaseError&) {
            }
            if (byRowid) byRowid->Reset();
        }
    }

    // The rows that hold a name, and the index's entries, each in the order of their names.
    void SortOut() {
        for (const Row& row : _rows) {
            if (row.name) _named.push_back(&row);
        }
        std::ranges::sort(_named, {}, [](const Row* row) { return std::tie(*row->name, row->rowid); });
        _byName = _entries;
        std::ranges::sort(_byName);
    }

    std::span<const Row* const> Holders(std::string_view name) const {
        return std::ranges::equal_range(_named, name, {}, [](const Row* row) { return std::string_view(*row->name); });
    }
    bool IsIndexed(std::string_view name) const {
        return std::ranges::binary_search(_byName, name, {},
                                          [](const Entry& entry) { return std::string_view(entry.name); });
    }
    bool IsIndexed(const std::string& name, int64_t rowid) const {
        return std::ranges::binary_search(_byName, Entry{name, rowid});
    }

    // Every row that reads whole is kept under its own name. Of two rows with one name, the one that the index gives
    // it wins, or else the first.
    void KeepOwnNames() {
        for (auto group = _named.begin(); group != _named.end() && !_deadline.isOver();) {
            const std::string& name = *(*group)->name;
            const auto end = std::find_if(group, _named.end(), [&](const Row* row) { return *row->name != name; });
            const Row* chosen = nullptr;
            for (auto row = group; row != end; ++row) {
                if (!(*row)->value) continue;
                if (IsIndexed(name, (*row)->rowid)) {
                    chosen = *row;
                    break;
                }
                if (!chosen) chosen = *row;
            }
            if (chosen) {
                _salvaged.values.emplace_hint(_salvaged.values.end(), name, *chosen->value);
                _keptFrom.push_back(chosen);
            }
            group = end;
        }
    }

    // Whether the row is kept under its own name, and that name is the one that the index gives it.
    bool OwnNameStands(const Row& row) const {
        if (!row.name || !IsIndexed(*row.name, row.rowid)) return false;
        const auto kept = std::ranges::lower_bound(_keptFrom, std::string_view(*row.name), {},
                                                   [](const Row* from) { return std::string_view(*from->name); });
        return kept != _keptFrom.end() && *kept == &row;
    }

    // The index gives a row its name only where the row's own name cannot stand: it is unreadable, or a name that the
    // index gives no row (so most likely damaged), or another row's; and only a name that no readable row holds, from
    // an entry that sorts between its neighbours, as a sound one does, and whose rowid leads to one such row alone.
    void KeepNamesThatOnlyTheIndexKnows() {
        for (size_t i = 0; i < _entries.size() && !_deadline.isOver(); ++i) {
            const auto& [name, rowid] = _entries[i];
            if (_salvaged.values.contains(name) || !Holders(name).empty()) continue;
            const bool isInOrder =
                (i == 0 || _entries[i - 1].name < name) && (i + 1 == _entries.size() || name < _entries[i + 1].name);
            if (!isInOrder) continue;
            const Row* named = nullptr;
            int candidates = 0;
            for (const Row& row : RowsAt(rowid)) {
                if (row.value && !OwnNameStands(row)) {
                    named = &row;
                    ++candidates;
                }
            }
            if (candidates == 1) _salvaged.values.emplace(name, *named->value);
        }
    }

    // Each name that a row or the index holds and that was not kept; a count cut short by the deadline is marked
    // partial, as the salvage is then.
    void CountLost() {
        auto row = _named.begin();
        auto entry = _byName.begin();
        while ((row != _named.end() || entry != _byName.end()) && !_deadline.isOver()) {
            const bool isRowFirst = entry == _byName.end() || (row != _named.end() && *(*row)->name < entry->name);
            const std::string name = isRowFirst ? *(*row)->name : entry->name;
            _salvaged.lost += !_salvaged.values.contains(name);
            while (row != _named.end() && *(*row)->name == name) ++row;
            while (entry != _byName.end() && entry->name == name) ++entry;
        }
    }

    sqlite3* _db;
    Deadline _deadline;
    SalvagedPrefs& _salvaged;
    std::optional<Statement> _seek;
    // The rows read, by rowid once settled; the index's entries in the order read.
    std::vector<Row> _rows;
    std::vector<Entry> _entries;
    // The rows that hold a name and the index's entries, each by name, and the rows kept under their own names, in
    // the order of the names.
    std::vector<const Row*> _named;
    std::vector<Entry> _byName;
    std::vector<const Row*> _keptFrom;
};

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
    Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));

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
