#include "foundation/texts/langue_code.h"

#include <map>

#include "engine/core/log.h"
#include "engine/platform/device.h"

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
    if (const auto found = kSystemCodes.find(Device::language()); found != kSystemCodes.end()) return found->second;
    return IsInMalaysia() ? LangueCode::ms : LangueCode::en_US;
}

}  // namespace quindle
