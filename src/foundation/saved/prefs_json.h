// Records and lists as JSON text in the preference store. A record is any type with a Describe; its stored members are
// the described fields, in that order. Nothing here flushes the store.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace quindle {

enum class Formatting { None, Indented };

class JsonTool {
public:
    template <class T>
    static std::string ToJson(const T& obj, Formatting formatting = Formatting::None) {
        return quindle::ToJson(obj).Dump(formatting == Formatting::Indented ? 2 : -1);
    }

    // Skips members that T does not know. Throws ContentError on text that is not JSON of a T.
    template <class T>
    static T ToObject(std::string_view json) {
        return FromJson<T>(Json::Parse(json), {.strict = false});
    }
};

// Lists in the form {"Items":[...]}.
class ZenkJsonHelper {
public:
    template <class T>
    struct ArryWrapper {
        std::optional<std::vector<T>> Items;

        void Describe(Fields& fields) { FIELDS(Items); }
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return JsonTool::ToJson(ArryWrapper<T>{array}, prettyPrint ? Formatting::Indented : Formatting::None);
    }

    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        return JsonTool::ToObject<ArryWrapper<T>>(json).Items;
    }
};

class PrefsJsonUtil {
public:
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        Prefs::SetString(key, JsonTool::ToJson(value));
    }

    // None for a missing key, and, with a warning, for a damaged one: it must not stop every later launch.
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        const std::string text = Prefs::GetString(key);
        if (text.empty()) return std::nullopt;
        try {
            return JsonTool::ToObject<T>(text);
        } catch (const ContentError& error) {
            Log::Warning("The saved \"{}\" cannot be read and counts as absent: {}", key, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& value) {
        Prefs::SetString(key, ZenkJsonHelper::ToJson(value));
    }

    // None also for a text without "Items".
    template <class T>
    static std::optional<std::vector<T>> GetList(std::string_view key) {
        auto wrapper = GetObject<ZenkJsonHelper::ArryWrapper<T>>(key);
        return wrapper ? std::move(wrapper->Items) : std::nullopt;
    }
};

}  // namespace quindle
