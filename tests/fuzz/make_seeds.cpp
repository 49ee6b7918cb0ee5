// Writes the seeds of the salvage's fuzz targets into a folder: saves in the game's schema made by SQLite in every
// page size from 512 to 65536, with a value long enough to go on in overflow pages and a freed page or more, in
// rollback mode and in WAL mode; their journals, alone and after their saves; and hot rollback journals after their
// saves.
#include <sqlite3.h>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void Check(sqlite3* db, int code, const std::string& what) {
    if (code == SQLITE_OK) return;
    std::fprintf(stderr, "%s: %s\n", what.c_str(), sqlite3_errmsg(db));
    std::exit(1);
}

void Run(sqlite3* db, const std::string& sql) {
    Check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

enum class Mode { Rollback, WalAfterACheckpoint, WalOnly };

// A save of the game's kinds of values, and what stands beside it: the bytes of the file and of its journal.
std::pair<std::string, std::string> MakeSave(const fs::path& file, int pageSize, Mode mode) {
    fs::remove(file);
    fs::remove(file.string() + "-wal");
    sqlite3* db = nullptr;
    Check(db, sqlite3_open(file.c_str(), &db), file.string());
    Run(db, fmt::format("PRAGMA page_size = {}; PRAGMA secure_delete = ON", pageSize));
    if (mode != Mode::Rollback) Run(db, "PRAGMA journal_mode = WAL");
    Run(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
    // Enough rows for several leaves of the smallest pages.
    for (int row = 0; row < 60; ++row) {
        const std::string value = row % 3 == 0   ? std::to_string(row * 1'000'003 - 7)
                                  : row % 3 == 1 ? fmt::format("{}.25", row)
                                                 : fmt::format("'text of {}'", row);
        Run(db, fmt::format("INSERT INTO prefs VALUES('key_{:03}', {})", row, value));
    }
    Run(db, "INSERT INTO prefs VALUES('coin_cnt_big', 595919), ('cur_lv', 12), ('gem_cnt', 3), ('music_mute', 0)");
    Run(db, fmt::format("INSERT INTO prefs VALUES('long', '{}')", std::string(2 * pageSize + 100, 'L')));
    Run(db, "COMMIT");
    if (mode == Mode::WalAfterACheckpoint) Run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    Run(db, "DELETE FROM prefs WHERE key BETWEEN 'key_010' AND 'key_040'");
    Run(db, "UPDATE prefs SET value = 'newer' WHERE key = 'cur_lv'");
    // Closing must leave the journal as it stands.
    if (mode != Mode::Rollback)
        Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), "config");
    Check(db, sqlite3_close(db), "close");
    const std::string wal = mode == Mode::Rollback ? "" : Read(file.string() + "-wal");
    return {Read(file), wal};
}

// A save in rollback mode caught in the middle of a transaction that has sent changed pages to the file, as a launch
// killed while saving leaves it: the bytes of the file and of its hot journal.
std::pair<std::string, std::string> MakeHotJournal(const fs::path& file, int pageSize) {
    MakeSave(file, pageSize, Mode::Rollback);
    sqlite3* db = nullptr;
    Check(db, sqlite3_open(file.c_str(), &db), file.string());
    // A cache of one page sends every changed page to the file at once, each after its record in the journal.
    Run(db, "PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 'half-written'");
    std::pair<std::string, std::string> caught{Read(file), Read(file.string() + "-journal")};
    Run(db, "ROLLBACK");
    Check(db, sqlite3_close(db), "close");
    return caught;
}

// The four bytes of a length, least significant first, as the target that takes both reads them.
std::string Length(size_t size) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(size >> (8 * i));
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    for (const char* input : {"save", "journal", "both", "rollback"}) fs::create_directories(folder / input);
    const fs::path scratch = folder / "scratch.db";
    for (int pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        const auto [rollback, none] = MakeSave(scratch, pageSize, Mode::Rollback);
        Write(folder / "save" / fmt::format("rollback-{}", pageSize), rollback);
        const auto [checkpointed, newer] = MakeSave(scratch, pageSize, Mode::WalAfterACheckpoint);
        Write(folder / "save" / fmt::format("wal-mode-{}", pageSize), checkpointed);
        Write(folder / "journal" / fmt::format("newer-{}", pageSize), newer);
        Write(folder / "both" / fmt::format("newer-{}", pageSize), Length(checkpointed.size()) + checkpointed + newer);
        const auto [empty, whole] = MakeSave(scratch, pageSize, Mode::WalOnly);
        Write(folder / "journal" / fmt::format("whole-{}", pageSize), whole);
        Write(folder / "both" / fmt::format("whole-{}", pageSize), Length(empty.size()) + empty + whole);
        const auto [file, journal] = MakeHotJournal(scratch, pageSize);
        Write(folder / "rollback" / fmt::format("hot-{}", pageSize), Length(file.size()) + file + journal);
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(scratch.string() + suffix);
    return 0;
}
