#include "engine/storage/salvage_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/assets/files.h"
#include "engine/core/log.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

// A salvage's folder is named after the save, this, and the six letters or digits that made the name new.
constexpr std::string_view kFolderMark = ".salvage-";
constexpr size_t kUniqueLetters = 6;

// The names inside the folder, and nothing else. The note of what the damaged files held is written first and removed
// last. The new save is built under one name and renamed to the other once whole. The copies aside are written there
// and then moved out.
constexpr const char* kNote = "built-from";
constexpr const char* kBuilding = "new.db";
constexpr const char* kBuilt = "salvaged.db";
constexpr const char* kCopy = "copy";
// The first line of the note.
constexpr std::string_view kNoteTitle = "A salvage of a damaged save of Bus Quindle\n";

// Every name of the folder's, the note last.
std::vector<std::string> OurNames() {
    std::vector<std::string> names{kBuilt, kBuilding, kCopy};
    for (const char* journal : kSaveJournals) {
        names.push_back(kBuilding + std::string(journal));
        names.push_back(kCopy + std::string(journal));
    }
    names.push_back(kNote);
    return names;
}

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

// The folder that holds `file`, without links, so that SQLite can be told to follow none on the way to the new save.
fs::path FolderOf(const fs::path& file) {
    const fs::path folder = fs::absolute(file).parent_path();
    std::error_code unresolved;
    const fs::path resolved = fs::canonical(folder, unresolved);
    return unresolved ? folder : resolved;
}

// Writes a new file, never one that stands already or that a link points to, and syncs it.
void WriteNew(const fs::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) throw SystemError("cannot be made", path);
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            const int error = errno;
            close(descriptor);
            throw SystemError("cannot be written", path, error);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    const int failed = fsync(descriptor);
    const int error = errno;
    close(descriptor);
    if (failed != 0) throw SystemError("cannot be synced", path, error);
}

// Renames `from` to `to` unless something stands at `to`; answers whether it did.
bool MoveUnlessTaken(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throw SystemError("cannot be moved into place", to);
    // A file system that cannot rename so may still refuse a second name for a file at a name that is taken.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw SystemError("cannot be moved into place", to);
    }
    unlink(from.c_str());
    return true;
}

// What a file and its journals hold; nullopt when the file cannot be read.
std::optional<DamagedFiles> FilesAt(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    DamagedFiles found{.file = std::move(*bytes)};
    for (size_t i = 0; i < std::size(kSaveJournals); ++i) {
        const fs::path journal = WithSuffix(file, kSaveJournals[i]);
        std::error_code error;
        if (!fs::is_regular_file(journal, error)) continue;
        // A journal may hold the newest rows: a save whose journal cannot be read is not set aside as found.
        found.journals[i] = ReadFile(journal);
        if (!found.journals[i]) throw SystemError("cannot be read", journal, EIO);
    }
    return found;
}

std::string Digest(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr)) {
        throw std::runtime_error("the damaged save cannot be told from another");
    }
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// The note's lines after its title: the size and digest of the file, then of the rollback and WAL journals or "none".
// The shared memory of a WAL journal holds nothing of the save's own.
std::vector<std::string> NoteLines(const DamagedFiles& files) {
    const auto identity = [](const std::string& bytes) { return fmt::format("{} {}", bytes.size(), Digest(bytes)); };
    std::vector<std::string> lines{"file " + identity(files.file)};
    for (size_t i = 0; i < 2; ++i) {
        lines.push_back(
            fmt::format("{} {}", kSaveJournals[i], files.journals[i] ? identity(*files.journals[i]) : "none"));
    }
    return lines;
}

std::string Note(const DamagedFiles& files) {
    std::string note(kNoteTitle);
    for (const std::string& line : NoteLines(files)) note += line + "\n";
    return note;
}

// Whether `file` is still the damaged file that the note describes. Its journals may be gone: they go before the new
// save is put in place.
bool IsStillAsNoted(const std::string& note, const fs::path& file) {
    const std::optional<DamagedFiles> now = FilesAt(file);
    if (!now || !note.starts_with(kNoteTitle)) return false;
    std::vector<std::string> noted;
    for (const auto line : std::views::split(std::string_view(note).substr(kNoteTitle.size()), '\n')) {
        if (!line.empty()) noted.emplace_back(line.begin(), line.end());
    }
    const std::vector<std::string> lines = NoteLines(*now);
    if (noted.size() != lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (noted[i] != lines[i] && !(i > 0 && lines[i].ends_with(" none"))) return false;
    }
    return true;
}

bool IsFolderName(const std::string& name, const fs::path& file) {
    const std::string start = file.filename().string() + std::string(kFolderMark);
    return name.size() == start.size() + kUniqueLetters && name.starts_with(start) &&
           std::ranges::all_of(name.substr(start.size()),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Whether the folder is one that a salvage made: made by this user, for no one else, and holding nothing but the
// salvage's files, with the note among them unless it is empty.
bool IsOurs(const fs::path& folder) {
    struct stat about {};
    if (lstat(folder.c_str(), &about) != 0 || !S_ISDIR(about.st_mode) || about.st_uid != geteuid() ||
        (about.st_mode & 07777) != 0700) {
        return false;
    }
    const std::vector<std::string> ours = OurNames();
    std::error_code error;
    bool isEmpty = true;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        isEmpty = false;
        if (std::ranges::find(ours, entry.path().filename().string()) == ours.end() ||
            !fs::is_regular_file(entry.symlink_status())) {
            return false;
        }
    }
    if (error) return false;
    return isEmpty || ReadFile(folder / kNote).value_or("").starts_with(kNoteTitle);
}

// Removes the salvage's files from its folder, then the folder: if anything else has come in, the folder stays.
void RemoveFolder(const fs::path& folder) {
    for (const std::string& name : OurNames()) unlink((folder / name).c_str());
    if (rmdir(folder.c_str()) == 0) {
        try {
            Sync(folder.parent_path());
        } catch (const fs::filesystem_error&) {
        }
    }
}

// A journal of the damaged save goes: it has its copy aside, and beside the new save it would be taken for its own.
// A folder at its name is no journal, and stays.
void RemoveJournal(const fs::path& journal) {
    struct stat about {};
    if (lstat(journal.c_str(), &about) != 0 || S_ISDIR(about.st_mode)) return;
    if (unlink(journal.c_str()) != 0 && errno != ENOENT) throw SystemError("cannot be removed", journal);
}

void PutNewSaveInPlace(const fs::path& folder, const fs::path& file) {
    for (const char* journal : kSaveJournals) RemoveJournal(WithSuffix(file, journal));
    // Before the rename: the damaged save's journals must never stand beside the new save.
    Sync(folder.parent_path());
    if (rename((folder / kBuilt).c_str(), file.c_str()) != 0) throw SystemError("cannot be replaced", file);
    Sync(folder.parent_path());
    RemoveFolder(folder);
}

}  // namespace

fs::path SalvageFolder::RealFile(const fs::path& save) {
    std::error_code error;
    if (!fs::is_symlink(save, error)) return save;
    const fs::path resolved = fs::canonical(save, error);
    return error ? save : resolved;
}

bool SalvageFolder::FinishCutShort(const fs::path& file) {
    std::vector<fs::path> leftovers;
    std::error_code unlisted;
    for (const auto& entry : fs::directory_iterator(FolderOf(file), unlisted)) {
        if (IsFolderName(entry.path().filename().string(), file)) leftovers.push_back(entry.path());
    }
    std::ranges::sort(leftovers);
    bool isFinished = false;
    for (const fs::path& leftover : leftovers) {
        if (!IsOurs(leftover)) {
            Log::Warning("{} is not a folder that a salvage of the game made; it is left as it is", leftover.string());
        } else if (!isFinished && fs::is_regular_file(fs::symlink_status(leftover / kBuilt)) &&
                   IsStillAsNoted(ReadFile(leftover / kNote).value_or(""), file)) {
            PutNewSaveInPlace(leftover, file);
            isFinished = true;
        } else {
            RemoveFolder(leftover);
        }
    }
    return isFinished;
}

SalvageFolder::SalvageFolder(const fs::path& file) : _file(file) {
    std::optional<DamagedFiles> found = FilesAt(file);
    if (!found) throw SystemError("cannot be read", file, EIO);
    _found = std::move(*found);
    std::string pattern =
        (FolderOf(file) / file.filename()).string() + std::string(kFolderMark) + std::string(kUniqueLetters, 'X');
    if (!mkdtemp(pattern.data())) throw SystemError("cannot be made", pattern);
    _folder = pattern;
    try {
        WriteNew(_folder / kNote, Note(_found));
        Sync(_folder.parent_path());
    } catch (...) {
        RemoveFolder(_folder);
        throw;
    }
}

SalvageFolder::~SalvageFolder() {
    if (!_isWhole && !_isInPlace) RemoveFolder(_folder);
}

fs::path SalvageFolder::SetAside() {
    // The journals first and the file last, so that the name stands for a whole copy; none for a journal not found.
    std::vector<std::pair<std::string, const std::string*>> parts;
    for (size_t i = 0; i < std::size(kSaveJournals); ++i) {
        parts.emplace_back(kSaveJournals[i], _found.journals[i] ? &*_found.journals[i] : nullptr);
    }
    parts.emplace_back("", &_found.file);

    for (int copy = 1;; ++copy) {
        const fs::path aside = WithSuffix(_file, copy == 1 ? ".damaged" : fmt::format(".damaged-{}", copy));
        // The parts that the copy lacks; nullopt when something else stands at one of its names.
        std::optional<std::vector<size_t>> missing(std::in_place);
        for (size_t i = 0; i < parts.size() && missing; ++i) {
            const auto& [suffix, bytes] = parts[i];
            const fs::path name = WithSuffix(aside, suffix);
            struct stat about {};
            if (lstat(name.c_str(), &about) != 0) {
                if (errno != ENOENT) throw SystemError("cannot be looked at", name);
                if (bytes) missing->push_back(i);
            } else if (!bytes || !S_ISREG(about.st_mode) || (suffix != "-shm" && ReadFile(name) != *bytes)) {
                missing.reset();
            }
        }
        bool isTaken = !missing;
        if (missing) {
            // Every copy is whole before the first is moved out: a disk that fills up leaves none of them.
            for (const size_t part : *missing) {
                const fs::path written = _folder / (kCopy + parts[part].first);
                unlink(written.c_str());
                WriteNew(written, *parts[part].second);
            }
            for (size_t i = 0; i < missing->size() && !isTaken; ++i) {
                const std::string& suffix = parts[(*missing)[i]].first;
                isTaken = !MoveUnlessTaken(_folder / (kCopy + suffix), WithSuffix(aside, suffix));
            }
        }
        if (isTaken) {
            Log::Info(
                "Something other than a copy of this damaged save stands at {} or its journals' names; it is left",
                aside.string());
            continue;
        }
        Sync(_folder.parent_path());
        return aside;
    }
}

void SalvageFolder::Build(const PrefTable& values) {
    const fs::path building = _folder / kBuilding;
    PrefKeys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    // The table is made even when nothing is kept, so that the next launch finds a sound save.
    PrefsDatabase(building, PrefsDatabase::Path::NoLink).Write(values, keys);
    Sync(building);
    if (rename(building.c_str(), (_folder / kBuilt).c_str()) != 0) throw SystemError("cannot be renamed", building);
    Sync(_folder);
    _isWhole = true;
}

void SalvageFolder::PutInPlace() {
    PutNewSaveInPlace(_folder, _file);
    _isInPlace = true;
}

}  // namespace quindle
