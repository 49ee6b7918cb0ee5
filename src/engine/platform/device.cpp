/*
 * Answers which language and country the device uses, and passes on requests to vibrate or open a
 * link. Language and country come from an override if one is set, else from SDL, which is asked
 * anew each time. An observer, once set, receives the requests; a link then goes to it instead of
 * being opened.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace quindle {
namespace {

constexpr std::pair<std::string_view, DeviceLanguage> kLanguages[] = {
    {"en", DeviceLanguage::English},    {"zh", DeviceLanguage::Chinese},    {"fr", DeviceLanguage::French},
    {"de", DeviceLanguage::German},     {"id", DeviceLanguage::Indonesian}, {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean},     {"pt", DeviceLanguage::Portuguese}, {"ru", DeviceLanguage::Russian},
    {"es", DeviceLanguage::Spanish},    {"th", DeviceLanguage::Thai},       {"tr", DeviceLanguage::Turkish},
    {"vi", DeviceLanguage::Vietnamese},
};

// Chinese is told apart by the script or region that follows it in the tag.
constexpr std::pair<std::string_view, DeviceLanguage> kChineseVariants[] = {
    {"Hans", DeviceLanguage::ChineseSimplified}, {"Hant", DeviceLanguage::ChineseTraditional},
    {"CN", DeviceLanguage::ChineseSimplified},   {"SG", DeviceLanguage::ChineseSimplified},
    {"TW", DeviceLanguage::ChineseTraditional},  {"HK", DeviceLanguage::ChineseTraditional},
    {"MO", DeviceLanguage::ChineseTraditional},
};

// Indexed by the number of the Haptic value, so the order must follow that enum.
constexpr std::string_view kHapticNames[] = {"light", "medium", "failure"};

// An override set to empty text still counts as set and hides the system's value.
std::optional<std::string> languageOverride;
std::optional<std::string> countryOverride;
Device::Observer requestObserver;

struct Locale {
    std::string language;
    std::string country;
};

Locale ReadSystemLocale() {
    Locale locale;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    // Only the first, most preferred locale is used. Its strings are copied before the list is
    // freed, and the country may be null.
    if (preferred && preferred->language) locale = {preferred->language, preferred->country ? preferred->country : ""};
    SDL_free(preferred);
    return locale;
}

DeviceLanguage ParseLanguage(std::string_view tag) {
    // "pt-BR" and "pt_BR" both give "pt"; a tag without a separator is taken whole. Case matters
    // in all comparisons here.
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    if (primary == "zh") {
        // Scripts stand before regions in the table, so "zh-Hant-CN" is Traditional. A bare "zh"
        // matches no mark and goes on to the general table as Chinese.
        for (const auto& [mark, variant] : kChineseVariants) {
            if (tag.find(mark) != std::string_view::npos) return variant;
        }
    }
    for (const auto& [code, language] : kLanguages) {
        if (code == primary) return language;
    }
    return DeviceLanguage::Other;
}

}  // namespace

DeviceLanguage Device::language() {
    return ParseLanguage(languageTag());
}

std::string Device::languageTag() {
    if (languageOverride) return *languageOverride;
    const Locale locale = ReadSystemLocale();
    // "pt" and "BR" become "pt-BR"; without a country there is no trailing hyphen. If SDL knows no
    // locale, the tag is empty and the language is Other.
    return locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
}

std::string Device::country() {
    return countryOverride ? *countryOverride : ReadSystemLocale().country;
}

void Device::OverrideLanguage(std::string_view tag) {
    languageOverride = std::string(tag);
}

void Device::OverrideCountry(std::string_view code) {
    countryOverride = code;
}

void Device::Vibrate(Haptic haptic) {
    // Without an observer this does nothing.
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
