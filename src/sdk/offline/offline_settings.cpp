/*
 * Builds an OfflineSettings that starts with the struct's defaults and overwrites them one by one
 * from the parsed JSON. Each value is checked by itself, so a bad one leaves the others as they
 * were read. Null counts as absent and gives no warning.
 */
#include "sdk/offline/offline_settings.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace quindle {
namespace {

constexpr float kLongestAdSeconds = 120;

// The value itself stays out of the log: it may be a secret.
void Warn(std::string_view place, std::string_view wanted) {
    Log::Warning("settings.json: \"{}\" is not {}, so the default is used", place, wanted);
}

// `setting` must already hold its default: when FromJson throws, the assignment never happens and
// that default stays.
template <class T>
void ReadValue(const Json& value, std::string_view place, std::string_view wanted, T& setting) {
    if (value.IsNull()) return;
    try {
        setting = FromJson<T>(value);
    } catch (const ContentError&) {
        Warn(place, wanted);
    }
}

// Gives a record in every case, so that the caller can look up members without checking the
// section first.
Json Section(const Json& settings, std::string_view key) {
    const Json& section = settings[key];
    if (section.IsRecord()) return section;
    if (!section.IsNull()) Warn(key, "an object");
    return Json::Record();
}

}  // namespace

OfflineSettings OfflineSettings::Read(const Json& settings) {
    OfflineSettings read;
    ReadValue(settings["referrer"], "referrer", "a text", read.referrer);
    ReadValue(settings["deep_link"], "deep_link", "a text", read.deepLink);

    const Json ads = Section(settings, "ads");
    ReadValue(ads["fill"], "ads.fill", "true or false", read.adsFill);
    ReadValue(ads["seconds"], "ads.seconds", "a number", read.adSeconds);
    // The right type can still be out of range, so this follows the read. Both ends pass: 120 is
    // kept, while 121 warns and goes back to 5.
    if (read.adSeconds < 0 || read.adSeconds > kLongestAdSeconds) {
        Warn("ads.seconds", fmt::format("between 0 and {}", kLongestAdSeconds));
        read.adSeconds = OfflineSettings().adSeconds;
    }

    const Json attribution = Section(settings, "attribution");
    ReadValue(attribution["key"], "attribution.key", "a text", read.attribution.key);
    ReadValue(attribution["secret"], "attribution.secret", "a text", read.attribution.secret);

    const Json remote = Section(settings, "remote_config");
    for (const auto& [key, value] : remote.members()) {
        if (value.IsString() || value.IsNumber() || value.IsBool()) {
            // The map holds only texts, so a number or a bool is kept as its dumped text.
            read.remoteConfig[key] = value.IsString() ? value.AsString() : value.Dump();
        } else {
            Warn("remote_config." + key, "a text, a number, true or false");
        }
    }
    return read;
}

}  // namespace quindle
