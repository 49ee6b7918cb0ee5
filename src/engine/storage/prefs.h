// The preference store: every saved value of the game, as integers, reals and texts under text keys. Values live in
// memory and reach the disk only through Save(). Until Open() there is no file, so tests need none. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quindle {

using PrefValue = std::variant<int64_t, double, std::string>;

class Prefs {
public:
    // A missing key reads as `fallback`. So does a value of another type, with a warning; only an integer may also
    // be read as a float.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
    static void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    static std::optional<PrefValue> Find(std::string_view key);
    static void Set(std::string_view key, PrefValue value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Writes every change since the last successful save in one transaction. On failure the file keeps the old save,
    // the player is told (see PlayerNotices) and the changes stay pending for the next call.
    static bool Save();
    static bool lastSaveFailed();

    // Replaces the values in memory by those of `file`. A damaged file is copied aside and replaced by what can still
    // be read of it; `gameKeys`, every key that the game writes, help to recognise a damaged name.
    // Throws StorageError when the file may be sound but cannot be used just now.
    static void Open(const std::filesystem::path& file, std::span<const std::string_view> gameKeys = {});
    // Saves, lets go of the file and empties the store. Returns whether the save succeeded.
    static bool Close();
};

}  // namespace quindle
