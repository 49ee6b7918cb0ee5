// The languages the game knows by name, and the choice of one from the system's language.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace quindle {

namespace LangueCode {
inline constexpr const char* default_ = "default";
inline constexpr const char* en_US = "en_US";
inline constexpr const char* zh_CN = "zh_CN";
inline constexpr const char* zh_TW = "zh_TW";
inline constexpr const char* pt = "pt";
inline constexpr const char* ru = "ru";
inline constexpr const char* ja = "ja";
inline constexpr const char* es = "es";
inline constexpr const char* ko = "ko";
inline constexpr const char* id = "id";
inline constexpr const char* de = "de";
inline constexpr const char* ms = "ms";
inline constexpr const char* th = "th";
inline constexpr const char* vi = "vi";
inline constexpr const char* ar = "ar";
inline constexpr const char* it = "it";
inline constexpr const char* fr = "fr";
inline constexpr const char* tr = "tr";
inline constexpr const char* uk = "uk";
inline constexpr const char* pl = "pl";
inline constexpr const char* nl = "nl";

// The region-qualified form that analytics report.
std::string Code2Iso(std::string_view code);
}  // namespace LangueCode

namespace LangueName {
inline constexpr const char* en_US = "English";
inline constexpr const char* zh_CN = "简体中文";
inline constexpr const char* zh_TW = "繁體中文";
inline constexpr const char* pt = "Português";
inline constexpr const char* ru = "русский язык";
inline constexpr const char* ja = "日本語";
inline constexpr const char* es = "Español";
inline constexpr const char* ko = "한국어";
inline constexpr const char* id = "Indonesia";
inline constexpr const char* de = "Deutsche";
inline constexpr const char* ms = "Melayu";
inline constexpr const char* th = "ไทย";
inline constexpr const char* vi = "Tiếng việt";
inline constexpr const char* ar = "العربية";
inline constexpr const char* it = "Italiano";
inline constexpr const char* fr = "Le français";
inline constexpr const char* tr = "Türk dili";
inline constexpr const char* uk = "Українська";
inline constexpr const char* pl = "Polski";
inline constexpr const char* nl = "Nederlands";
}  // namespace LangueName

class LangueDef {
public:
    // Empty, with an error logged, for an unknown code.
    static std::string GetLangueName(std::string_view code);
};

class LangueTool {
public:
    // The phone's country code; start-up points it at the SDK bridge.
    static inline std::function<std::string()> countryCode;

    // The system's language when the game speaks it and an installed font has its letters; else English, or Malay in
    // Malaysia, and the log says why.
    static std::string GetSystemDefaultLangue();
    // All that it can answer. Each needs its two tables.
    static std::set<std::string> ChoosableCodes();
};

}  // namespace quindle
