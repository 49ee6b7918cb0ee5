// The folder that holds everything the game keeps: prefs.db, the optional settings.json and events.jsonl. The
// program opens it once before the game boots and closes it on a clean exit. Until then nothing touches the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/core/json.h"

namespace quindle {

class DataFolder {
public:
    // events.jsonl loses its older half whenever it would grow beyond this.
    static constexpr std::uintmax_t kMaxEventBytes = 1 << 20;

    // Creates the folder if need be, claims it for this process, opens Prefs in it (see Prefs::Open for `gameKeys`)
    // and reads the settings. Throws StorageError when the folder is unusable or another copy of the game has
    // claimed it.
    static void Open(const std::filesystem::path& folder, std::span<const std::string_view> gameKeys = {});
    // Saves Prefs and gives the folder up. Returns whether the save succeeded.
    static bool Close();

    // Empty while no folder is open.
    static const std::filesystem::path& path();

    // The object in settings.json; an empty object when there is none.
    static const Json& settings();
    static void SetSettings(Json settings);

    // Adds one line to events.jsonl. The log is a convenience: a failure to write it is not an error.
    static void AppendEvent(const Json& event);
};

}  // namespace quindle
