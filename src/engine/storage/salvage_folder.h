// Where the salvage of a damaged save builds the new one: a folder of its own, made beside the file that the save
// really is, from which the whole new save is renamed into place. A launch killed at any moment leaves the damaged file
// with its journals, or the whole new save in place, or such a folder, which the next launch finishes or removes.
// Nothing else is ever deleted or replaced: whatever stands at another name is left as it is. Private to the storage
// folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/prefs_database.h"

namespace quindle {

// What a damaged save held when it was found: the file, and each of its journals that stood beside it.
struct DamagedFiles {
    std::string file;
    // As kSaveJournals.
    std::optional<std::string> journals[3];

    // The journal in WAL mode, empty when there is none.
    std::string_view wal() const { return journals[1] ? std::string_view(*journals[1]) : std::string_view(); }
};

// The names that SQLite gives the journals of a save, after the save's own.
constexpr const char* kSaveJournals[] = {"-journal", "-wal", "-shm"};

class SalvageFolder {
public:
    // The file that `save` is: the one that it points to when it is a link, so that the link stays.
    static std::filesystem::path RealFile(const std::filesystem::path& save);

    // Goes through what launches killed during a salvage of `file` (a real file) left beside it: the new save of a
    // folder of ours is put in place when `file` is still the damaged file that it was built from and the new save is
    // whole (a sound save that holds the keys and values that its note tells of); other folders of ours are removed,
    // and a folder that holds anything else is left. When a new save that is not whole is removed, the damaged save's
    // journals that went before it are put back from their copies aside, so that the damaged save is salvaged again
    // as it was found. Answers whether a new save was put in place.
    static bool FinishCutShort(const std::filesystem::path& file);

    // Makes the folder beside `file`, the real file of a damaged save, and notes what the file and its journals hold.
    explicit SalvageFolder(const std::filesystem::path& file);
    SalvageFolder(const SalvageFolder&) = delete;
    SalvageFolder& operator=(const SalvageFolder&) = delete;
    // Removes the folder, unless it holds a whole new save that is not in place yet: the next launch finishes that.
    ~SalvageFolder();

    // Copies the damaged file and its journals, as found, beside it, under the first of `file.damaged`,
    // `file.damaged-2`... at which nothing else stands (a copy of the same files that a launch cut short had begun
    // included). Answers the copy's name.
    std::filesystem::path SetAside();
    // Builds the new save in the folder.
    void Build(const PrefTable& values);
    // Puts the new save in place of the damaged file, whose journals go first, and removes the folder.
    void PutInPlace();

    // The damaged file and its journals, as read when the folder was made.
    const DamagedFiles& found() const { return _found; }

private:
    std::filesystem::path _file;
    std::filesystem::path _folder;
    DamagedFiles _found;
    bool _isWhole = false;
    bool _isInPlace = false;
};

}  // namespace quindle
