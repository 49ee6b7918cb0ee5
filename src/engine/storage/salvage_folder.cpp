#include "engine/storage/salvage_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cstdio>
#include <memory>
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
// last; it is written whole under a name of its own and renamed into place, so that a note in place is always whole.
// The new save is built under one name and renamed to the other once whole. The copies aside are written there and
// then moved out.
constexpr const char* kNote = "built-from";
constexpr const char* kNoteBeingWritten = "built-from.new";
constexpr const char* kBuilding = "new.db";
constexpr const char* kBuilt = "salvaged.db";
constexpr const char* kCopy = "copy";
// The first line of the note.
constexpr std::string_view kNoteTitle = "A salvage of a damaged save of Bus Quindle\n";
// The first word of the note's line about the new save, written once it is built.
constexpr std::string_view kBuiltLine = "built ";

// Every name of the folder's, the note last.
std::vector<std::string> OurNames() {
    std::vector<std::string> names{kBuilt, kBuilding, kCopy};
    for (const char* journal : kSaveJournals) {
        names.push_back(kBuilding + std::string(journal));
        names.push_back(kCopy + std::string(journal));
    }
    names.push_back(kNoteBeingWritten);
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

// The note's line about a new save that holds `values`: how many keys, and the digest of each key with its value, in
// the order of the keys, each part after its length so that no two tables read alike.
std::string BuiltLine(const PrefTable& values) {
    std::string all;
    for (const auto& [key, value] : values) {
        const std::string held = std::visit(
            [](const auto& kept) {
                using Kept = std::decay_t<decltype(kept)>;
                if constexpr (std::is_same_v<Kept, int64_t>) return fmt::format("i{}", kept);
                if constexpr (std::is_same_v<Kept, double>)
                    return fmt::format("r{:016x}", std::bit_cast<uint64_t>(kept));
                if constexpr (std::is_same_v<Kept, std::string>) return "t" + kept;
            },
            value);
        all += fmt::format("{}:{}{}:{}", key.size(), key, held.size(), held);
    }
    return fmt::format("{}{} {}", kBuiltLine, values.size(), Digest(all));
}

// A note as read back: the lines after its title, and the line about the new save when it was built.
struct Noted {
    std::vector<std::string> lines;
    std::optional<std::string> built;
};

std::optional<Noted> ReadNote(const fs::path& folder) {
    const std::string note = ReadFile(folder / kNote).value_or("");
    if (!note.starts_with(kNoteTitle)) return std::nullopt;
    Noted noted;
    for (const auto part : std::views::split(std::string_view(note).substr(kNoteTitle.size()), '\n')) {
        const std::string line(part.begin(), part.end());
        if (line.starts_with(kBuiltLine)) {
            noted.built = line;
        } else if (!line.empty()) {
            noted.lines.push_back(line);
        }
    }
    return noted;
}

// Whether `file` is still the damaged file that the note describes. Its journals may be gone: they go before the new
// save is put in place.
bool IsStillAsNoted(const Noted& noted, const fs::path& file) {
    const std::optional<DamagedFiles> now = FilesAt(file);
    if (!now) return false;
    const std::vector<std::string> lines = NoteLines(*now);
    if (noted.lines.size() != lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (noted.lines[i] != lines[i] && !(i > 0 && lines[i].ends_with(" none"))) return false;
    }
    return true;
}

// Writes the note whole under a name of its own, then renames it into place.
void WriteNote(const fs::path& folder, std::string_view note) {
    const fs::path written = folder / kNoteBeingWritten;
    unlink(written.c_str());
    WriteNew(written, note);
    if (rename(written.c_str(), (folder / kNote).c_str()) != 0) throw SystemError("cannot be renamed", written);
    Sync(folder);
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The note's line about what the new save at `built` holds, read without writing anything, there or beside it;
// nullopt when it is not a sound save of ours.
std::optional<std::string> BuiltLineOf(const fs::path& built) {
    // A save in rollback mode, as the salvage builds it: SQLite makes no file beside it to read it.
    char header[100];
    const int descriptor = open(built.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const ssize_t size = read(descriptor, header, sizeof header);
    close(descriptor);
    if (size != sizeof header || std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16) ||
        header[18] != 1 || header[19] != 1) {
        return std::nullopt;
    }
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(built.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    const Connection db(opened, sqlite3_close);
    if (code != SQLITE_OK) return std::nullopt;
    const auto rows = [&](const char* sql, auto&& each) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) return false;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(prepared)) == SQLITE_ROW) {
            if (!each(prepared)) return false;
        }
        return stepped == SQLITE_DONE;
    };
    const auto text = [](sqlite3_stmt* statement, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    };
    int checked = 0;
    if (!rows("PRAGMA quick_check", [&](sqlite3_stmt* row) { return ++checked == 1 && text(row, 0) == "ok"; }) ||
        checked != 1) {
        return std::nullopt;
    }
    PrefTable values;
    const bool isRead = rows("SELECT key, value FROM prefs", [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER:
                return values.emplace(text(row, 0), int64_t{sqlite3_column_int64(row, 1)}).second;
            case SQLITE_FLOAT:
                return values.emplace(text(row, 0), sqlite3_column_double(row, 1)).second;
            case SQLITE_TEXT:
                return values.emplace(text(row, 0), text(row, 1)).second;
            default:
                return false;
        }
    });
    if (!isRead) return std::nullopt;
    return BuiltLine(values);
}

// Whether the new save in the folder is whole: a sound save that holds what the note says was written to it.
bool IsBuiltWhole(const fs::path& folder, const Noted& noted) {
    if (!noted.built || !fs::is_regular_file(fs::symlink_status(folder / kBuilt))) return false;
    return BuiltLineOf(folder / kBuilt) == noted.built;
}

// Whether a note holds the title, or only a first part of it: a launch killed as it wrote the note left that much.
bool IsTitled(const std::string& note) {
    return note.starts_with(kNoteTitle) || kNoteTitle.starts_with(note);
}

bool IsFolderName(const std::string& name, const fs::path& file) {
    const std::string start = file.filename().string() + std::string(kFolderMark);
    return name.size() == start.size() + kUniqueLetters && name.starts_with(start) &&
           std::ranges::all_of(name.substr(start.size()),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Whether the folder is one that a salvage made: made by this user, for no one else, and holding nothing but the
// salvage's files, whose notes hold its title or a first part of it.
bool IsOurs(const fs::path& folder) {
    struct stat about {};
    if (lstat(folder.c_str(), &about) != 0 || !S_ISDIR(about.st_mode) || about.st_uid != geteuid() ||
        (about.st_mode & 07777) != 0700) {
        return false;
    }
    const std::vector<std::string> ours = OurNames();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (std::ranges::find(ours, name) == ours.end() || !fs::is_regular_file(entry.symlink_status())) return false;
        if ((name == kNote || name == kNoteBeingWritten) && !IsTitled(ReadFile(entry.path()).value_or(""))) {
            return false;
        }
    }
    return !error;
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

// Whether `name` is one that SetAside gives a copy of `file`'s part of that suffix: `file.damaged`, `file.damaged-2`...
// and each journal's after its copy's.
bool IsCopyAside(std::string_view name, const fs::path& file, std::string_view suffix) {
    const std::string aside = file.filename().string() + ".damaged";
    if (!name.starts_with(aside) || !name.ends_with(suffix) || name.size() < aside.size() + suffix.size()) return false;
    const std::string_view number = name.substr(aside.size(), name.size() - aside.size() - suffix.size());
    return number.empty() || (number.size() > 1 && number[0] == '-' &&
                              std::ranges::all_of(number.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
}

// Puts back beside `file` each journal that the note lists and that is gone, from the copy aside that holds it as
// noted, through the folder: it went as the new save was about to be put in place, and the damaged save is to be
// salvaged again as it was found. Nothing that stands at a journal's name is replaced.
void PutBackJournals(const Noted& noted, const fs::path& file, const fs::path& folder) {
    const fs::path beside = FolderOf(file);
    bool isPutBack = false;
    for (size_t i = 0; i < 2 && i + 1 < noted.lines.size(); ++i) {
        const std::string suffix = kSaveJournals[i];
        const fs::path journal = WithSuffix(file, suffix);
        struct stat about {};
        if (noted.lines[i + 1].ends_with(" none") || lstat(journal.c_str(), &about) == 0 || errno != ENOENT) continue;
        std::error_code unlisted;
        for (const auto& entry : fs::directory_iterator(beside, unlisted)) {
            if (!IsCopyAside(entry.path().filename().string(), file, suffix) ||
                !fs::is_regular_file(entry.symlink_status()))
                continue;
            const std::optional<std::string> bytes = ReadFile(entry.path());
            if (!bytes || fmt::format("{} {} {}", suffix, bytes->size(), Digest(*bytes)) != noted.lines[i + 1])
                continue;
            const fs::path written = folder / (kCopy + suffix);
            unlink(written.c_str());
            WriteNew(written, *bytes);
            isPutBack = MoveUnlessTaken(written, journal) || isPutBack;
            break;
        }
    }
    if (isPutBack) Sync(beside);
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
            continue;
        }
        const std::optional<Noted> noted = ReadNote(leftover);
        if (!isFinished && noted && IsStillAsNoted(*noted, file)) {
            if (IsBuiltWhole(leftover, *noted)) {
                PutNewSaveInPlace(leftover, file);
                isFinished = true;
                continue;
            }
            if (fs::exists(fs::symlink_status(leftover / kBuilt))) {
                Log::Warning("The save that a salvage of {} had built is not whole; the damaged save is salvaged again",
                             file.string());
            }
            PutBackJournals(*noted, file, leftover);
        }
        RemoveFolder(leftover);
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
        WriteNote(_folder, Note(_found));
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
    // Before the new save has its name: a launch that finds it checks it against what the note says it holds.
    WriteNote(_folder, Note(_found) + BuiltLine(values) + "\n");
    if (rename(building.c_str(), (_folder / kBuilt).c_str()) != 0) throw SystemError("cannot be renamed", building);
    Sync(_folder);
    _isWhole = true;
}

void SalvageFolder::PutInPlace() {
    PutNewSaveInPlace(_folder, _file);
    _isInPlace = true;
}

}  // namespace quindle
