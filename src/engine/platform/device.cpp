#include "engine/platform/device.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace quindle {
namespace {

constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"en", SystemLanguage::English},    {"zh", SystemLanguage::Chinese},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian}, {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese},
};

// Chinese is told apart by the script or region that follows it in the tag.
constexpr std::pair<std::string_view, SystemLanguage> kChineseVariants[] = {
    {"Hans", SystemLanguage::ChineseSimplified}, {"Hant", SystemLanguage::ChineseTraditional},
    {"CN", SystemLanguage::ChineseSimplified},   {"SG", SystemLanguage::ChineseSimplified},
    {"TW", SystemLanguage::ChineseTraditional},  {"HK", SystemLanguage::ChineseTraditional},
    {"MO", SystemLanguage::ChineseTraditional},
};

constexpr std::string_view kHapticNames[] = {"light", "medium", "failure"};

std::optional<SystemLanguage> languageOverride;
std::optional<std::string> countryOverride;
Device::Observer requestObserver;

struct Locale {
    std::string language;
    std::string country;
};

Locale ReadSystemLocale() {
    Locale locale;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    if (preferred && preferred->language) locale = {preferred->language, preferred->country ? preferred->country : ""};
    SDL_free(preferred);
    return locale;
}

SystemLanguage ParseLanguage(std::string_view tag) {
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    if (primary == "zh") {
        for (const auto& [mark, variant] : kChineseVariants) {
            if (tag.find(mark) != std::string_view::npos) return variant;
        }
    }
    for (const auto& [code, language] : kLanguages) {
        if (code == primary) return language;
    }
    return SystemLanguage::Other;
}

}  // namespace

SystemLanguage Device::language() {
    if (languageOverride) return *languageOverride;
    const Locale locale = ReadSystemLocale();
    return ParseLanguage(locale.language + "-" + locale.country);
}

std::string Device::country() {
    return countryOverride ? *countryOverride : ReadSystemLocale().country;
}

void Device::OverrideLanguage(std::string_view tag) {
    languageOverride = ParseLanguage(tag);
}

void Device::OverrideCountry(std::string_view code) {
    countryOverride = code;
}

void Device::Vibrate(Haptic haptic) {
    if (requestObserver) requestObserver("vibrate", "type", kHapticNames[static_cast<int>(haptic)]);
}

void Device::OpenLink(const std::string& url) {
    if (requestObserver) {
        requestObserver("open_url", "url", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void Device::SetObserver(Observer observer) {
    requestObserver = std::move(observer);
}

}  // namespace quindle
