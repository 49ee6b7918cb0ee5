// What the game asks of the device besides a window: its language and country, vibration, and opening links.
// A desktop cannot vibrate, so vibrations only reach the observer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quindle {

enum class DeviceLanguage {
    Other,
    English,
    Chinese,  // Script not stated.
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Indonesian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

enum class Haptic { LightImpact, MediumImpact, Failure };

class Device {
public:
    static DeviceLanguage language();
    // The tag that language() is read from, such as "ar-EG": the override's, else the system's; empty when neither
    // names a language.
    static std::string languageTag();
    // Two capital letters, or empty when the system names no country.
    static std::string country();
    // Replace the system's answers, from the settings file or the driver. A language is a tag such as "de", "pt-BR"
    // or "zh-Hans".
    static void OverrideLanguage(std::string_view tag);
    static void OverrideCountry(std::string_view code);

    static void Vibrate(Haptic haptic);
    static void OpenLink(const std::string& url);

    // Hears of every request: ("vibrate", "type", "light" | "medium" | "failure") and ("open_url", "url", the link).
    // While an observer is set, links are not handed to the system.
    using Observer = std::function<void(std::string_view request, std::string_view key, std::string_view value)>;
    static void SetObserver(Observer observer);
};

}  // namespace quindle
