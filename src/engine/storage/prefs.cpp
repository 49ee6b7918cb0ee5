#include "engine/storage/prefs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <utility>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/core/translatable.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/salvage.h"
#include "engine/storage/storage_error.h"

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

// The files beside a save that belong to it.
constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};
// The salvage builds the new save under the first name and, once it is whole, renames it to the second; a launch
// that finds the second finishes what one that died left undone.
constexpr std::string_view kBuilding = ".new";
constexpr std::string_view kBuilt = ".salvaged";
constexpr std::string_view kPartial = ".partial";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

fs::filesystem_error SystemError(const char* what, const fs::path& path, int error = errno) {
    return fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

void Sync(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw SystemError("cannot be opened", path);
    const int failed = fsync(descriptor);
    const int error = errno;
    close(descriptor);
    if (failed != 0) throw SystemError("cannot be synced", path, error);
}

void SyncFolderOf(const fs::path& file) {
    Sync(fs::absolute(file).parent_path());
}

// Whatever stands at a name of the salvage's own goes, a link or a folder included, and nothing it points to.
void Clear(const fs::path& path) {
    fs::remove_all(path);
}

// A new file, whatever stood at that name: never one that a link points to.
int CreateNew(const fs::path& path) {
    Clear(path);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) throw SystemError("cannot be made", path);
    return descriptor;
}

void WriteWhole(int descriptor, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw SystemError("cannot be written", path);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (fsync(descriptor) != 0) throw SystemError("cannot be synced", path);
}

// The copy at `to` is whole or absent, whenever the process dies; a copy that fails leaves nothing behind.
void CopyWhole(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = ReadFile(from);
    if (!bytes) throw SystemError("cannot be read", from, EIO);
    const fs::path partial = WithSuffix(to, kPartial);
    const int descriptor = CreateNew(partial);
    try {
        WriteWhole(descriptor, *bytes, partial);
    } catch (...) {
        close(descriptor);
        fs::remove(partial);
        throw;
    }
    close(descriptor);
    fs::rename(partial, to);
}

// Where SQLite keeps the journal of `file`: beside the file itself, also when the save is a link to it.
fs::path JournalOf(const fs::path& file, const char* journal) {
    std::error_code unresolved;
    const fs::path resolved = fs::canonical(file, unresolved);
    return WithSuffix(unresolved ? file : resolved, journal);
}

bool Exists(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

// Copies `file` and its journals, as they are, to the first name that nothing stands at, or finds the copy that a
// launch killed before it replaced the file had made already. The file stays where it is.
fs::path SetAside(const fs::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw SystemError("cannot be read", file, EIO);
    fs::path aside = WithSuffix(file, ".damaged");
    for (int copy = 2; Exists(aside); ++copy) {
        if (fs::is_regular_file(fs::symlink_status(aside)) && ReadFile(aside) == bytes) return aside;
        aside = fmt::format("{}.damaged-{}", file.string(), copy);
    }
    try {
        for (const char* journal : kJournals) {
            Clear(WithSuffix(aside, journal));
            if (fs::exists(JournalOf(file, journal))) CopyWhole(JournalOf(file, journal), WithSuffix(aside, journal));
        }
        // Last, so that the name stands for a whole copy.
        CopyWhole(file, aside);
    } catch (const fs::filesystem_error&) {
        // Copies of journals with no copy of their file would only be in the way.
        std::error_code ignored;
        for (const char* journal : kJournals) fs::remove(WithSuffix(aside, journal), ignored);
        throw;
    }
    SyncFolderOf(file);
    return aside;
}

// Puts the whole new save in place of the damaged one. The damaged save's journals go first: they have their copies
// aside, and beside the new save they would be taken for its own.
void PutInPlace(const fs::path& file) {
    for (const char* journal : kJournals) fs::remove(WithSuffix(file, journal));
    fs::rename(WithSuffix(file, kBuilt), file);
    SyncFolderOf(file);
}

// Builds the new save beside the damaged one and puts it in place: a launch that dies at any moment leaves the
// damaged file with its journals, to be salvaged again, or the whole new save, to be put in place.
void ReplaceWith(const fs::path& file, const PrefTable& values) {
    const fs::path building = WithSuffix(file, kBuilding);
    // Left by a launch that died while it wrote; its journal would be played back into the new file.
    Clear(WithSuffix(building, "-journal"));
    close(CreateNew(building));
    PrefKeys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    try {
        // The table is made even when nothing is kept, so that the next launch finds a sound save.
        PrefsDatabase(building).Write(values, keys);
    } catch (const DatabaseError&) {
        std::error_code ignored;
        fs::remove(building, ignored);
        fs::remove(WithSuffix(building, "-journal"), ignored);
        throw;
    }
    fs::rename(building, WithSuffix(file, kBuilt));
    SyncFolderOf(file);
    PutInPlace(file);
}

// What a launch that died during a salvage left: the new save when it was whole, and the files it was building.
bool FinishCutShortSalvage(const fs::path& file) {
    const fs::path built = WithSuffix(file, kBuilt);
    const bool isWhole = fs::is_regular_file(fs::symlink_status(built));
    if (isWhole) {
        PutInPlace(file);
    } else {
        Clear(built);
    }
    Clear(WithSuffix(file, kBuilding));
    Clear(WithSuffix(WithSuffix(file, kBuilding), "-journal"));
    return isWhole;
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

void LoadOrSetAside(const fs::path& file, std::span<const std::string_view> gameKeys) {
    if (FinishCutShortSalvage(file)) {
        Log::Error("The salvage of the damaged save {} was cut short; the save it had built is now in place",
                   file.string());
        Load(file);
        PlayerNotices::Post(store().values.empty() ? kDamagedNotice : kSalvagedNotice);
        return;
    }
    try {
        Load(file);
        return;
    } catch (const DatabaseError& error) {
        if (error.kind != DatabaseError::Kind::Damage || !fs::is_regular_file(file)) throw;
        Log::Error("The save {} cannot be read ({})", file.string(), error.what());
    }
    const fs::path aside = SetAside(file);
    Log::Error("The damaged save was copied as it is to {}", aside.string());
    const SalvagedPrefs salvaged = SalvageSave(file, JournalOf(file, "-wal"), gameKeys);
    Log::Error("{}", Summary(salvaged));
    ReplaceWith(file, salvaged.values);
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
