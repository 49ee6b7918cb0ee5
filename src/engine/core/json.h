// A JSON value that keeps its members in order. The parser behind it stays out of this header.
// Reading a value as what it is not throws ContentError.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/content_error.h"

namespace quindle {

class Json {
public:
    struct Member;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(Items items = {});
    // Json::Record({{"name", "bus"}, {"seats", 12}})
    static Json Record(std::initializer_list<Member> members = {});
    // Comments are allowed.
    static Json Parse(std::string_view text);
    // Compact unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsRecord() const;

    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Items& items() const;
    Items& items();
    const Members& members() const;
    Members& members();

    // The number of items or members; 0 for anything else.
    size_t size() const;
    const Json& operator[](size_t index) const;
    // A member, or null when there is none.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // A member, or the fallback when it is absent or null.
    bool Get(std::string_view key, bool fallback) const;
    int Get(std::string_view key, int fallback) const;
    float Get(std::string_view key, float fallback) const;
    std::string Get(std::string_view key, const char* fallback) const;
    // Throws on a member that is not among the keys, so that a misspelling does not pass unseen.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Set and Push turn a null value into a record or an array.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(const char* wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace quindle
