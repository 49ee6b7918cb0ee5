#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <utility>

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

// Renames `file`, and its journal if it has one, to the first name that no earlier damaged save has taken.
fs::path MoveAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
    fs::rename(file, aside);
    if (const fs::path journal = file.string() + "-journal"; fs::exists(journal)) {
        fs::rename(journal, aside.string() + "-journal");
    }
    return aside;
}

// The rows that can still be read go into the new save, where the game checks them as it checks any other.
void CarryOver(const fs::path& aside) {
    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(aside);
    Log::Error("{} keys of the damaged save were kept and {}{} lost", salvaged.values.size(),
               salvaged.isPartial ? "at least " : "", salvaged.lost);
    PlayerNotices::Post(salvaged.values.empty() ? kDamagedNotice : kSalvagedNotice);
    if (salvaged.values.empty()) return;
    for (const auto& [key, value] : salvaged.values) Prefs::Set(key, value);
    Prefs::Save();
}

void LoadOrSetAside(const fs::path& file) {
    try {
        Load(file);
    } catch (const DatabaseError& error) {
        if (!error.isDamage || !fs::is_regular_file(file)) throw;
        const fs::path aside = MoveAside(file);
        Log::Error("The save {} cannot be read ({}); it was moved to {}", file.string(), error.what(), aside.string());
        Load(file);
        CarryOver(aside);
    }
}

// One sentence for the player: what the file is, and what to look at.
std::string Refusal(const fs::path& file, const std::runtime_error& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    const char* advice = "check the disk and start the game again";
    if (database && database->kind == DatabaseError::Kind::NoAccess) {
        advice = "check that it is a file, not a folder, and that you may read and write it";
    } else if (database && database->kind == DatabaseError::Kind::Passing) {
        advice = "check that no other program is using it, then start the game again";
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
