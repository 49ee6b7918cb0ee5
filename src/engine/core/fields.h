// Data fields, declared once. The one declaration serves loading, saving, copying, checking and the driver.
//
//   void TicketGate::Describe(Fields& fields) { fields("_queue", _queue)("_checker", _checker); }
//   void TicketGate::Describe(Fields& fields) { FIELDS(_queue, _checker); }          // the same
//
// A field may be a bool, a number, a string, a vector, a rotation (as Euler angles), an enumeration, a Json, a
// std::vector, std::array, std::optional or string-keyed std::map of fields, a struct with its own Describe, a value
// with `static T FromJson(const Json&)` and `Json ToJson() const`, a Ref to something in the scene, or an AssetRef.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace quindle {

class SceneObject;

struct ReadContext {
    // The object that references are looked up from.
    SceneObject* origin = nullptr;
    // Content refuses unknown fields; saved records skip them.
    bool strict = true;
};

// What each object and component became in a copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// How a type is read and written: static Read and Write, and Copy when assigning is not enough.
template <class T>
struct FieldType;

template <class T>
void CopyField(T& to, const T& from, const CloneMap& clones) {
    if constexpr (requires { FieldType<T>::Copy(to, from, clones); }) {
        FieldType<T>::Copy(to, from, clones);
    } else {
        to = from;
    }
}

class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        static constexpr Operations kOperations = {
            [](void* to, const Json& json, const ReadContext& context) {
                FieldType<T>::Read(*static_cast<T*>(to), json, context);
            },
            [](const void* from) -> Json { return FieldType<T>::Write(*static_cast<const T*>(from)); },
            [](void* to, const void* from, const CloneMap& clones) {
                CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
            }};
        Add(name, &value, kOperations);
        return *this;
    }
    template <class... T>
    void AddAll(std::string_view names, T&... values) {
        ((*this)(TakeName(names), values), ...);
    }
    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        const_cast<T&>(described).Describe(fields);
        return fields;
    }

    // Fills the fields that the record names. In content, anything but a record sets the first field.
    void Read(const Json& json, const ReadContext& context) const;
    Json Write() const;
    void CopyFrom(const Fields& source, const CloneMap& clones) const;

    // The key under which content's short form, a lone value, is kept in a record.
    static constexpr std::string_view kFirstField = "@";
    // Cuts the first name off a comma-separated list.
    static std::string_view TakeName(std::string_view& names);

private:
    struct Operations {
        void (*read)(void*, const Json&, const ReadContext&);
        Json (*write)(const void*);
        void (*copy)(void*, const void*, const CloneMap&);
    };
    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };
    void Add(std::string_view name, void* value, const Operations& operations);
    void ReadOne(std::string_view name, const Json& json, const ReadContext& context) const;

    std::vector<Field> _fields;
};

// Declares members under their own names, inside a Describe whose parameter is called `fields`.
#define FIELDS(...) fields.AddAll(#__VA_ARGS__, __VA_ARGS__)

// Any field type from and to JSON. Reading throws ContentError.
template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    FieldType<T>::Read(value, json, context);
    return value;
}
template <class T>
Json ToJson(const T& value) {
    return FieldType<T>::Write(value);
}

class EnumNames {
public:
    template <class Enum>
    EnumNames(std::string_view names, std::initializer_list<Enum> values) {
        for (Enum value : values) _entries.emplace_back(Fields::TakeName(names), static_cast<int>(value));
    }
    // Throws ContentError on an unknown name.
    int ValueOf(std::string_view name) const;
    // Empty for an unknown value.
    std::string_view NameOf(int value) const;

private:
    std::vector<std::pair<std::string_view, int>> _entries;
};

// Lets content write an enumeration by name as well as by number: ENUM_NAMES(Ease, Linear, InQuad); in its namespace.
#define ENUM_NAMES(Enum, ...)                                                  \
    inline const ::quindle::EnumNames& NamesOf(Enum) {                         \
        using enum Enum;                                                       \
        static const ::quindle::EnumNames kNames(#__VA_ARGS__, {__VA_ARGS__}); \
        return kNames;                                                         \
    }                                                                          \
    static_assert(true)

template <class T>
requires std::is_arithmetic_v<T>
struct FieldType<T> {
    static void Read(T& value, const Json& json, const ReadContext&) {
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            Require(std::in_range<T>(json.AsInt64()), "the number is out of range");
            value = static_cast<T>(json.AsInt64());
        } else if constexpr (std::is_same_v<T, float>) {
            value = json.AsFloat();
        } else {
            value = json.AsDouble();
        }
    }
    static Json Write(T value) { return value; }
};

template <class T>
requires std::is_enum_v<T>
struct FieldType<T> {
    static void Read(T& value, const Json& json, const ReadContext&) {
        if constexpr (requires { NamesOf(value); }) {
            value = static_cast<T>(json.IsString() ? NamesOf(T{}).ValueOf(json.AsString()) : json.AsInt());
        } else {
            value = static_cast<T>(json.AsInt());
        }
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <>
struct FieldType<std::string> {
    static void Read(std::string& value, const Json& json, const ReadContext&) { value = json.AsString(); }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct FieldType<Json> {
    static void Read(Json& value, const Json& json, const ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

// A list of coordinates, or one number for all of them.
template <int Size, class T>
struct FieldType<glm::vec<Size, T>> {
    static void Read(glm::vec<Size, T>& value, const Json& json, const ReadContext&) {
        if (!json.IsNumber() && json.items().size() != Size) throw ContentError("expected {} numbers", Size);
        for (int i = 0; i < Size; ++i) value[i] = FromJson<T>(json.IsNumber() ? json : json[i]);
    }
    static Json Write(const glm::vec<Size, T>& value) {
        Json json;
        for (int i = 0; i < Size; ++i) json.Push(value[i]);
        return json;
    }
};

// Euler angles, or one number for a turn about the upright axis.
template <>
struct FieldType<Quat> {
    static void Read(Quat& value, const Json& json, const ReadContext&) {
        value = FromEuler(json.IsNumber() ? kUp * json.AsFloat() : FromJson<Vec3>(json));
    }
    static Json Write(const Quat& value) { return ToJson(ToEuler(value)); }
};

template <class T>
concept JsonValue = requires(const T value, const Json json) {
    T::FromJson(json);
    value.ToJson();
};

template <JsonValue T>
struct FieldType<T> {
    static void Read(T& value, const Json& json, const ReadContext&) { value = T::FromJson(json); }
    static Json Write(const T& value) { return value.ToJson(); }
};

template <class T>
requires(!JsonValue<T> && requires(T value, Fields fields) { value.Describe(fields); }) struct FieldType<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) { Fields::Of(value).Read(json, context); }
    static Json Write(const T& value) { return Fields::Of(value).Write(); }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        Fields::Of(to).CopyFrom(Fields::Of(from), clones);
    }
};

// Lists, also of records that need stable addresses (std::deque, std::list).
template <class List>
requires requires(List list) {
    list.emplace_back();
}
struct FieldType<List> {
    using Item = typename List::value_type;

    static void Read(List& list, const Json& json, const ReadContext& context) {
        list.clear();
        if constexpr (requires { FieldType<Item>::ReadMany(list, json, context); }) {
            FieldType<Item>::ReadMany(list, json, context);
        } else {
            for (const Json& item : json.items()) {
                At(fmt::format("item {}", list.size()), [&] { list.push_back(FromJson<Item>(item, context)); });
            }
        }
    }
    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const auto& item : list) json.Push(ToJson<Item>(item));
        return json;
    }
    static void Copy(List& to, const List& from, const CloneMap& clones) {
        to.clear();
        for (const auto& item : from) {
            Item copy{};
            CopyField<Item>(copy, item, clones);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, size_t Size>
struct FieldType<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Json& json, const ReadContext& context) {
        if (json.items().size() != Size) throw ContentError("expected {} items", Size);
        for (size_t i = 0; i < Size; ++i) FieldType<T>::Read(list[i], json[i], context);
    }
    static Json Write(const std::array<T, Size>& list) { return ToJson(std::vector<T>(list.begin(), list.end())); }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const CloneMap& clones) {
        for (size_t i = 0; i < Size; ++i) CopyField(to[i], from[i], clones);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        value.reset();
        if (!json.IsNull()) value = FromJson<T>(json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        to.reset();
        if (from) CopyField(to.emplace(T{}), *from, clones);
    }
};

template <class T, class Order>
struct FieldType<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, const ReadContext& context) {
        map.clear();
        for (const Json::Member& member : json.members()) {
            At(member.key, [&] { FieldType<T>::Read(map[member.key], member.value, context); });
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Record();
        for (const auto& [key, value] : map) json.Set(key, ToJson(value));
        return json;
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(to[key], value, clones);
    }
};

}  // namespace quindle
