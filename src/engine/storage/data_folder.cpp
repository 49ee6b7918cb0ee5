#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/assets/files.h"
#include "engine/core/translatable.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "engine/storage/salvage_folder.h"
#include "engine/storage/storage_error.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBadSettingsNotice =
    Translatable("settings.json could not be read, so the default settings apply.");

// A claim on a folder: it needs no room on the disk, and the system ends it when the process dies. `what` names the
// folder for the player, as "the data folder ...".
class FolderLock {
public:
    FolderLock(const fs::path& folder, const std::string& what)
        : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (_descriptor < 0) {
            throw StorageError(fmt::format("{}{} cannot be opened: {}.", static_cast<char>(std::toupper(what[0])),
                                           what.substr(1), std::strerror(errno)));
        }
        // A file system without locks fails in another way, which is no reason to keep the player out.
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(_descriptor);
            throw StorageError(fmt::format("Another copy of the game is already running on {}; close it first.", what));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

    // Whether `folder` is the folder claimed, by whatever path.
    bool IsOf(const fs::path& folder) const {
        struct stat claimed {};
        struct stat other {};
        return fstat(_descriptor, &claimed) == 0 && stat(folder.c_str(), &other) == 0 &&
               claimed.st_dev == other.st_dev && claimed.st_ino == other.st_ino;
    }

private:
    int _descriptor;
};

// The data folder's claim, and the claim on the folder of the file that its prefs.db links to, when that is another:
// two data folders whose saves link to one file are one save, and a second copy of the game on it stops too.
struct FolderLocks {
    std::unique_ptr<FolderLock> data;
    std::unique_ptr<FolderLock> save;
};

std::unique_ptr<FolderLocks> Claim(const fs::path& folder) {
    auto locks = std::make_unique<FolderLocks>();
    locks->data = std::make_unique<FolderLock>(folder, fmt::format("the data folder {}", folder.string()));
    const fs::path real = SalvageFolder::RealFile(folder / "prefs.db");
    if (!locks->data->IsOf(real.parent_path())) {
        locks->save = std::make_unique<FolderLock>(
            real.parent_path(),
            fmt::format("the folder {} of the save {}", real.parent_path().string(), real.string()));
    }
    return locks;
}

std::unique_ptr<FolderLocks> folderLock;
fs::path folderPath;
Json folderSettings = Json::Record();

Json ReadSettings(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return Json::Record();
    try {
        const std::optional<std::string> text = ReadFile(file);
        Require(text.has_value(), "it cannot be opened");
        Json settings = Json::Parse(*text);
        Require(settings.IsRecord(), "it must hold a JSON object");
        return settings;
    } catch (const ContentError& error) {
        Log::Warning("{} is ignored: {}", file.string(), error.what());
        PlayerNotices::Post(kBadSettingsNotice);
        return Json::Record();
    }
}

// The save's journal is made beside it and a damaged save is copied aside, so a folder that cannot be written to
// would fail every save, and could let SQLite play a journal back into prefs.db before failing. It is refused before
// the save is opened.
void RequireWritable(const fs::path& folder) {
    if (access(folder.c_str(), W_OK | X_OK) == 0) return;
    throw StorageError(fmt::format("The data folder {} cannot be written to ({}): check that you may write in it.",
                                   folder.string(), std::strerror(errno)));
}

bool DropOlderEvents(const fs::path& file) {
    const std::string lines = ReadFile(file).value_or("");
    const size_t keep = std::min<size_t>(lines.size(), DataFolder::kMaxEventBytes / 2);
    const size_t cut = lines.find('\n', lines.size() - keep);
    return WriteFile(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void DataFolder::Open(const fs::path& folder, std::span<const std::string_view> gameKeys) {
    Close();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw StorageError(fmt::format("The data folder {} cannot be made: {}.", folder.string(), error.message()));
    }
    auto lock = Claim(folder);
    RequireWritable(folder);
    Prefs::Open(folder / "prefs.db", gameKeys);
    folderLock = std::move(lock);
    folderPath = folder;
    folderSettings = ReadSettings(folder / "settings.json");
}

bool DataFolder::Close() {
    if (!folderLock) return true;
    const bool saved = Prefs::Close();
    folderLock.reset();
    folderPath.clear();
    return saved;
}

const fs::path& DataFolder::path() {
    return folderPath;
}

const Json& DataFolder::settings() {
    return folderSettings;
}

void DataFolder::SetSettings(Json settings) {
    folderSettings = std::move(settings);
}

void DataFolder::AppendEvent(const Json& event) {
    if (folderPath.empty()) return;
    const fs::path file = folderPath / "events.jsonl";
    const std::string line = event.Dump() + "\n";
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    if (!missing && size + line.size() > kMaxEventBytes && !DropOlderEvents(file)) return;
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

}  // namespace quindle
