/*
 * Fixes the install second on the first launch and measures later days from it. Init lets
 * InitInstallUtc run once, and until then _installUtc is 0, so InstallDay would count from 1970.
 */
#include "foundation/saved/game_model.h"

#include <charconv>

#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/time/time_formatter.h"

namespace quindle {
namespace {

std::optional<uint32_t> ReadInstallUtc() {
    if (!Prefs::HasKey(PrefsDef::INSTALLATION_UTC)) return std::nullopt;
    const std::string text = Prefs::GetString(PrefsDef::INSTALLATION_UTC);
    uint32_t second = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), second);
    // std::string ends in a null, so *end tells whether the digits ran to the end of the text:
    // "12x" is refused. So is a number too large for 32 bits, and InitInstallUtc then overwrites
    // it with the present second.
    if (error == std::errc() && *end == '\0') return second;
    Log::Warning("The saved \"{}\" cannot be read and counts as absent: {}", PrefsDef::INSTALLATION_UTC, text);
    return std::nullopt;
}

}  // namespace

void GameModel::Init() {
    if (!std::exchange(_hasInit, true)) InitInstallUtc();
}

void GameModel::InitInstallUtc() {
    const std::optional<uint32_t> stored = ReadInstallUtc();
    _is1stInitall = !stored;
    _installUtc = stored ? *stored : TimeUtils::UtcSecond();
    if (!stored) Prefs::SetString(PrefsDef::INSTALLATION_UTC, std::to_string(_installUtc));
}

int GameModel::InstallDay() const {
    // The difference is unsigned and would wrap to a huge number if the clock stood before the
    // install. With 86400 seconds to a day, 90000 seconds after the install gives 1 + 1 = day 2.
    const uint32_t now = std::max(TimeUtils::UtcSecond(), _installUtc);
    return static_cast<int>((now - _installUtc) / TimeFormatter::DAY_SECOND) + 1;
}

}  // namespace quindle
