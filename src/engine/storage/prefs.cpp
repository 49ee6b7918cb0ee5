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

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

void Sync(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw fs::filesystem_error("cannot be opened", path, std::error_code(errno, std::generic_category()));
    }
    const int failed = fsync(descriptor);
    close(descriptor);
    if (failed != 0) {
        throw fs::filesystem_error("cannot be synced", path, std::error_code(errno, std::generic_category()));
    }
}

// The copy at `to` is whole or absent, whenever the process dies.
void CopyWhole(const fs::path& from, const fs::path& to) {
    const fs::path partial = WithSuffix(to, ".partial");
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
    Sync(partial);
    fs::rename(partial, to);
}

// Copies `file` and its journals, as they are, to the first name that no earlier damaged save has taken, or finds
// the copy that a launch killed before it replaced the file had made already. The file stays where it is.
fs::path SetAside(const fs::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw fs::filesystem_error("cannot be read", file, std::make_error_code(std::errc::io_error));
    fs::path aside = WithSuffix(file, ".damaged");
    for (int copy = 2; fs::exists(aside); ++copy) {
        if (ReadFile(aside) == bytes) return aside;
        aside = fmt::format("{}.damaged-{}", file.string(), copy);
    }
    for (const char* journal : kJournals) {
        if (fs::exists(WithSuffix(file, journal))) {
            CopyWhole(WithSuffix(file, journal), WithSuffix(aside, journal));
        } else {
            fs::remove(WithSuffix(aside, journal));
        }
    }
    // Last, so that the name stands for a whole copy.
    CopyWhole(file, aside);
    Sync(fs::absolute(file).parent_path());
    return aside;
}

// Builds the new save beside the damaged one and puts it in its place in one rename: a launch that dies at any
// moment leaves either the damaged file, to be salvaged again, or the new save.
void ReplaceWith(const fs::path& file, const PrefTable& values) {
    const fs::path fresh = WithSuffix(file, ".new");
    // Left by a launch that died while it wrote; its journal would be played back into the new file.
    fs::remove(WithSuffix(fresh, "-journal"));
    fs::remove(fresh);
    PrefKeys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    // The table is made even when nothing is kept, so that the next launch finds a sound save.
    PrefsDatabase(fresh).Write(values, keys);
    // They have their copies aside, and beside the new save they would be taken for its own.
    for (const char* journal : kJournals) fs::remove(WithSuffix(file, journal));
    fs::rename(fresh, file);
    Sync(fs::absolute(file).parent_path());
}

// "No key", "1 key", "29 keys".
std::string Keys(size_t count) {
    return count == 0 ? "No key" : fmt::format("{} key{}", count, count == 1 ? "" : "s");
}

std::string Summary(const SalvagedPrefs& salvaged) {
    const size_t kept = salvaged.values.size();
    const std::string lost =
        salvaged.lost == 0 ? "none was" : fmt::format("{} {}", salvaged.lost, salvaged.lost == 1 ? "was" : "were");
    return fmt::format("{} of the damaged save {} kept and {} lost{}", Keys(kept), kept > 1 ? "were" : "was", lost,
                       salvaged.isPartial ? "; part of the file could not be read, so more may be lost" : "");
}

void LoadOrSetAside(const fs::path& file) {
    try {
        Load(file);
        return;
    } catch (const DatabaseError& error) {
        if (!error.isDamage || !fs::is_regular_file(file)) throw;
        Log::Error("The save {} cannot be read ({})", file.string(), error.what());
    }
    const fs::path aside = SetAside(file);
    Log::Error("The damaged save was copied as it is to {}", aside.string());
    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file);
    Log::Error("{}", Summary(salvaged));
    ReplaceWith(file, salvaged.values);
    Load(file);
    PlayerNotices::Post(salvaged.values.empty() ? kDamagedNotice : kSalvagedNotice);
}

// One sentence for the player: what the file is, and what to look at.
std::string Refusal(const fs::path& file, const std::runtime_error& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    const char* advice = "check the disk and start the game again";
    if (database && database->kind == DatabaseError::Kind::NoAccess) {
        advice = "check that it is a file, not a folder, and that you may read and write it";
    } else if (database && database->kind == DatabaseError::Kind::Busy) {
        advice = "check that no other program is using it, then start the game again";
    } else if (database && database->kind == DatabaseError::Kind::Disk) {
        advice = "the disk may be full or failing: check it, then start the game again";
    }
    return fmt::format("The save {} cannot be opened ({}): {}.", file.string(), error.what(), advice);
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

void Prefs::Open(const fs::path& file) {
    Close();
    try {
        LoadOrSetAside(file);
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
