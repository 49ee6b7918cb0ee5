#include "foundation/texts/langue_code.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "toolkit/text/font.h"

namespace quindle {
namespace {

using TextMap = std::map<std::string_view, std::string_view>;

const TextMap kNames = {
    {LangueCode::en_US, LangueName::en_US}, {LangueCode::zh_CN, LangueName::zh_CN},
    {LangueCode::zh_TW, LangueName::zh_TW}, {LangueCode::pt, LangueName::pt},
    {LangueCode::ru, LangueName::ru},       {LangueCode::ja, LangueName::ja},
    {LangueCode::es, LangueName::es},       {LangueCode::ko, LangueName::ko},
    {LangueCode::id, LangueName::id},       {LangueCode::de, LangueName::de},
    {LangueCode::ms, LangueName::ms},       {LangueCode::th, LangueName::th},
    {LangueCode::vi, LangueName::vi},       {LangueCode::ar, LangueName::ar},
    {LangueCode::it, LangueName::it},       {LangueCode::fr, LangueName::fr},
    {LangueCode::tr, LangueName::tr},       {LangueCode::uk, LangueName::uk},
    {LangueCode::pl, LangueName::pl},       {LangueCode::nl, LangueName::nl},
};

const TextMap kIsoCodes = {
    {LangueCode::pt, "pt_BR"}, {LangueCode::es, "es_ES"}, {LangueCode::ja, "ja_JP"}, {LangueCode::ko, "ko_KR"}};

const std::map<DeviceLanguage, const char*> kSystemCodes = {
    {DeviceLanguage::Chinese, LangueCode::zh_TW},
    {DeviceLanguage::ChineseTraditional, LangueCode::zh_TW},
    {DeviceLanguage::ChineseSimplified, LangueCode::zh_CN},
    {DeviceLanguage::French, LangueCode::fr},
    {DeviceLanguage::German, LangueCode::de},
    {DeviceLanguage::Indonesian, LangueCode::id},
    {DeviceLanguage::Japanese, LangueCode::ja},
    {DeviceLanguage::Korean, LangueCode::ko},
    {DeviceLanguage::Portuguese, LangueCode::pt},
    {DeviceLanguage::Russian, LangueCode::ru},
    {DeviceLanguage::Spanish, LangueCode::es},
    {DeviceLanguage::Thai, LangueCode::th},
    {DeviceLanguage::Turkish, LangueCode::tr},
    {DeviceLanguage::Vietnamese, LangueCode::vi},
};

// What each language writes with besides a-z and A-Z, which start-up has required of the fonts: its own script, or
// the Latin letters with marks that it adds. A sample serves, as a font with some of a script mostly has all of it.
const std::map<std::string_view, std::u32string_view> kOwnLetters = {
    {LangueCode::de, U"äöüßÄÖÜ"},
    {LangueCode::es, U"áéíñóúü¡¿"},
    {LangueCode::fr, U"àâçéèêëîïôùûüÿœ"},
    {LangueCode::ja, U"あいうえおかきくけこさしすせそんアイウエオカキクケコサシスセソンー日本語円"},
    {LangueCode::ko, U"가나다라마바사아자차카타파하한국어"},
    {LangueCode::pt, U"áâãàçéêíóôõú"},
    {LangueCode::ru, U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {LangueCode::th, U"กขคงจฉชซญดตถทธนบปผพฟภมยรลวศสหอฮะัาำิีึืุูเแโใไ็่้๊๋์"},
    {LangueCode::tr, U"çğıİöşüÇĞÖŞÜ"},
    {LangueCode::vi, U"ăâđêôơưĂÂĐÊÔƠƯàảãáạằẳẵắặầẩẫấậèẻẽéẹềểễếệìỉĩíịòỏõóọồổỗốộờởỡớợùủũúụừửữứựỳỷỹýỵ"},
    {LangueCode::zh_CN, U"简体中文游戏乘客"},
    {LangueCode::zh_TW, U"繁體中文遊戲乘客"},
};

// The first letter of the language that no installed font has, if any.
std::optional<char32_t> MissingLetter(std::string_view code) {
    const auto letters = kOwnLetters.find(code);
    return letters == kOwnLetters.end() ? std::nullopt : ui::Font::FirstMissing(letters->second);
}

// A language of the system's tag, as the log names it: by its own name too, when the game knows one.
std::string NameOfTag(std::string_view tag) {
    const auto name = kNames.find(tag.substr(0, tag.find_first_of("-_")));
    return name == kNames.end() ? fmt::format("\"{}\"", tag) : fmt::format("{} (\"{}\")", name->second, tag);
}

bool IsInMalaysia() {
    try {
        return LangueTool::countryCode && LangueTool::countryCode() == "MY";
    } catch (const std::exception& error) {
        Log::Warning("The country is unknown: {}", error.what());
        return false;
    }
}

}  // namespace

std::string LangueCode::Code2Iso(std::string_view code) {
    const auto found = kIsoCodes.find(code);
    return std::string(found == kIsoCodes.end() ? code : found->second);
}

std::string LangueDef::GetLangueName(std::string_view code) {
    if (const auto found = kNames.find(code); found != kNames.end()) return std::string(found->second);
    Log::Error("@LangueDefine un handle langue name: {}", code);
    return {};
}

std::set<std::string> LangueTool::ChoosableCodes() {
    std::set<std::string> codes = {LangueCode::en_US, LangueCode::ms};
    for (const auto& [language, code] : kSystemCodes) codes.insert(code);
    return codes;
}

std::string LangueTool::GetSystemDefaultLangue() {
    const DeviceLanguage language = Device::language();
    const auto found = kSystemCodes.find(language);
    const std::optional<char32_t> missing = found != kSystemCodes.end() ? MissingLetter(found->second) : std::nullopt;
    if (found != kSystemCodes.end() && !missing) return found->second;
    const std::string unknown = IsInMalaysia() ? LangueCode::ms : LangueCode::en_US;
    // A language that no font can write is played as one that the game does not know: a player can mostly still play
    // in English, where a refusal would stop them for want of a font that they may not be free to install. Either is
    // said once, as both the first screens and the language model ask; English and no language at all need no word.
    static std::set<std::string, std::less<>> told;
    const std::string instead = LangueDef::GetLangueName(unknown);
    if (missing) {
        if (told.emplace(found->second).second) {
            Log::Warning("No installed font has the letter U+{:04X} of {}, so the game is in {} instead",
                         static_cast<uint32_t>(*missing), LangueDef::GetLangueName(found->second), instead);
        }
    } else if (const std::string tag = Device::languageTag();
               language == DeviceLanguage::Other && !tag.empty() && told.emplace(tag).second) {
        // Malay has its texts, but is the language of Malaysia alone.
        if (tag.substr(0, tag.find_first_of("-_")) != LangueCode::ms) {
            Log::Warning("There are no texts in {}, so the game is in {} instead", NameOfTag(tag), instead);
        } else if (unknown != LangueCode::ms) {
            Log::Warning("{} is played only in Malaysia, so the game is in {} instead", NameOfTag(tag), instead);
        }
    }
    return unknown;
}

}  // namespace quindle
