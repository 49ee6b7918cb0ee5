#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/core/translatable.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/rollback_journal.h"
#include "engine/storage/salvage.h"
#include "engine/storage/salvage_folder.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/wal_file.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDamagedNotice =
    Translatable("Your save could not be read. It was set aside and a new game has begun.");
constexpr const char* kSalvagedNotice =
    Translatable("Your save was damaged. What could be read was kept, but some progress may be lost.");
constexpr const char* kSaveFailedNotice =
    Translatable("The game could not be saved. Is the disk full? Your last save is safe.");

struct Store {
    PrefTable values;
    PrefKeys changed;
    std::optional<PrefsDatabase> database;
    bool lastSaveFailed = false;
};

Store& store() {
    static Store instance;
    return instance;
}

const PrefValue* Lookup(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : &found->second;
}

void WarnWrongType(std::string_view key, std::string_view wanted) {
    Log::Warning("The preference \"{}\" is not {}; using its default", key, wanted);
}

void Load(const fs::path& file) {
    PrefsDatabase database(file);
    store().values = database.ReadAll();
    store().database.emplace(std::move(database));
}

// "No key", "1 key", "29 keys".
std::string Keys(size_t count) {
    return count == 0 ? "No key" : fmt::format("{} key{}", count, count == 1 ? "" : "s");
}

// "none was lost" only when every page was read and nothing it named was dropped; otherwise an unknown number may be
// lost beyond those counted.
std::string Summary(const SalvagedPrefs& salvaged) {
    const size_t kept = salvaged.values.size();
    const std::string lost = salvaged.lost == 0 && !salvaged.isPartial
                                 ? "none was"
                                 : fmt::format("{} {}", salvaged.lost, salvaged.lost == 1 ? "was" : "were");
    return fmt::format("{} of the damaged save {} kept and {} lost{}", Keys(kept), kept > 1 ? "were" : "was", lost,
                       salvaged.isPartial
                           ? " as far as could be counted; part of the file could not be read, so an unknown number "
                             "more may be lost"
                           : "");
}

std::span<const uint8_t> BytesOf(std::string_view bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// What opening the save `file` (a real file) would lose of what stands beside it, as the log tells it; none when
// SQLite would take each journal beside it whole. A journal that cannot be read is left to SQLite, which then fails
// on it as well.
std::optional<std::string> LossOnOpening(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const auto journal = [&](const char* suffix) -> std::optional<std::string> {
        const fs::path path = file.string() + suffix;
        return fs::is_regular_file(path, error) ? ReadFile(path) : std::nullopt;
    };
    if (const std::optional<std::string> wal = journal("-wal")) {
        const WalContents contents = ReadWal(BytesOf(*wal));
        // SQLite deletes a journal in WAL mode beside an empty file without reading it.
        if (fs::file_size(file, error) == 0 && !error && !contents.committed.empty()) {
            return "the file is empty, and SQLite would delete unread the journal in WAL mode that holds its saves";
        }
        // SQLite reads a journal in WAL mode up to its first frame that does not read, and drops the rest.
        if (contents.isCutShort) {
            return "its journal in WAL mode is damaged in front of later saves, which would be dropped, so the newest "
                   "values may be lost";
        }
    }
    if (const std::optional<std::string> rollback = journal("-journal")) {
        const std::optional<std::string> bytes = ReadFile(file);
        if (bytes && IsUndoneOnlyInPart(BytesOf(*rollback), BytesOf(*bytes))) {
            return "the save was being written when the game stopped, and the journal that would undo it could not "
                   "be read whole, so some values may be half-written";
        }
    }
    return std::nullopt;
}

void LoadOrSetAside(const fs::path& file, std::span<const std::string_view> gameKeys) {
    // A link stays: the file that it points to is set aside and replaced.
    const fs::path damaged = SalvageFolder::RealFile(file);
    if (SalvageFolder::FinishCutShort(damaged)) {
        Log::Error("The salvage of the damaged save {} was cut short; the save it had built is now in place",
                   damaged.string());
        Load(file);
        PlayerNotices::Post(store().values.empty() ? kDamagedNotice : kSalvagedNotice);
        return;
    }
    // Looked at before SQLite opens the save: it would drop or play back in part what it cannot take whole.
    if (const std::optional<std::string> loss = LossOnOpening(damaged)) {
        Log::Error("The save {} cannot be opened as it stands: {}", file.string(), *loss);
    } else {
        try {
            Load(file);
            return;
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::Damage || !fs::is_regular_file(file)) throw;
            Log::Error("The save {} cannot be read ({})", file.string(), error.what());
        }
    }
    SalvageFolder folder(damaged);
    const fs::path aside = folder.SetAside();
    Log::Error("The damaged save was copied as it is to {}", aside.string());
    // Read from the bytes that were copied aside, as they stand, no journal played back: the salvage keeps nothing
    // that the copy lacks.
    const SalvagedPrefs salvaged = SalvageSave(folder.found().file, folder.found().wal(), gameKeys);
    Log::Error("{}", Summary(salvaged));
    folder.Build(salvaged.values);
    folder.PutInPlace();
    Load(file);
    PlayerNotices::Post(salvaged.values.empty() ? kDamagedNotice : kSalvagedNotice);
}

// The kind of a failure of the file system, as of one of SQLite's.
std::optional<DatabaseError::Kind> KindOf(const std::runtime_error& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) return database->kind;
    const auto* system = dynamic_cast<const fs::filesystem_error*>(&error);
    if (!system) return std::nullopt;
    switch (system->code().value()) {
        case ENOSPC:
        case EDQUOT:
            return DatabaseError::Kind::Full;
        case EACCES:
        case EPERM:
        case EROFS:
            return DatabaseError::Kind::NoAccess;
        case EIO:
            return DatabaseError::Kind::Disk;
        default:
            return std::nullopt;
    }
}

// What the player should look at, for each kind of failure but damage.
constexpr std::pair<DatabaseError::Kind, const char*> kAdvice[] = {
    {DatabaseError::Kind::NoAccess, "check that it is a file, not a folder, and that you may read and write it"},
    {DatabaseError::Kind::Busy, "check that no other program is using it, then start the game again"},
    {DatabaseError::Kind::Full, "the disk is full: make room on it, then start the game again"},
    {DatabaseError::Kind::Disk, "the disk may be failing: check it, then start the game again"},
};

// One sentence for the player: what the file is, and what to look at.
std::string Refusal(const fs::path& file, const std::runtime_error& error) {
    const std::optional<DatabaseError::Kind> kind = KindOf(error);
    const auto advice = std::ranges::find(kAdvice, kind, [](const auto& entry) { return std::optional(entry.first); });
    return fmt::format("The save {} cannot be opened ({}): {}.", file.string(), error.what(),
                       advice == std::end(kAdvice) ? "check the disk and start the game again" : advice->second);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const PrefValue* value = Lookup(key);
    if (!value) return fallback;
    if (const auto* number = std::get_if<int64_t>(value); number && std::in_range<int>(*number)) {
        return static_cast<int>(*number);
    }
    WarnWrongType(key, "a 32-bit integer");
    return fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const PrefValue* value = Lookup(key);
    if (!value) return fallback;
    if (const auto* real = std::get_if<double>(value)) return static_cast<float>(*real);
    if (const auto* whole = std::get_if<int64_t>(value)) return static_cast<float>(*whole);
    WarnWrongType(key, "a number");
    return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    if (const PrefValue* value = Lookup(key)) {
        if (const auto* text = std::get_if<std::string>(value)) return *text;
        WarnWrongType(key, "a text");
    }
    return std::string(fallback);
}

std::optional<PrefValue> Prefs::Find(std::string_view key) {
    const PrefValue* value = Lookup(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    if (const PrefValue* old = Lookup(key); old && *old == value) return;
    store().values.insert_or_assign(std::string(key), std::move(value));
    store().changed.emplace(key);
}

bool Prefs::HasKey(std::string_view key) {
    return Lookup(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    if (store().values.erase(std::string(key)) > 0) store().changed.emplace(key);
}

bool Prefs::Save() {
    Store& prefs = store();
    if (!prefs.database || prefs.changed.empty()) return true;
    try {
        prefs.database->Write(prefs.values, prefs.changed);
    } catch (const DatabaseError& error) {
        // Said once per spell of failures: the autosave would repeat it every few seconds.
        if (!std::exchange(prefs.lastSaveFailed, true)) {
            Log::Error("The game could not be saved ({}); the last save is kept and saving will be tried again",
                       error.what());
            PlayerNotices::Post(kSaveFailedNotice);
        }
        return false;
    }
    if (std::exchange(prefs.lastSaveFailed, false)) Log::Info("Saving works again");
    prefs.changed.clear();
    return true;
}

bool Prefs::lastSaveFailed() {
    return store().lastSaveFailed;
}

void Prefs::Open(const fs::path& file, std::span<const std::string_view> gameKeys) {
    Close();
    try {
        LoadOrSetAside(file, gameKeys);
    } catch (const std::runtime_error& error) {
        throw StorageError(Refusal(file, error));
    }
}

bool Prefs::Close() {
    const bool saved = Save();
    store() = {};
    return saved;
}

}  // namespace quindle
