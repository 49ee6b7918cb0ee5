#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace quindle {
namespace {

using Document = nlohmann::ordered_json;

// The root has depth 0, so 200 nested arrays pass and a value inside the innermost does not. The
// limit bounds the recursion of FromDocument.
constexpr int kMaxDepth = 200;

Json FromDocument(const Document& document, int depth) {
    Require(depth < kMaxDepth, "nested too deeply");
    if (document.is_boolean()) return document.get<bool>();
    // Integers from 2^63 up do not fit std::int64_t and would turn negative, so they become the
    // nearest double. This has to come before the is_number_integer test, which is also true for
    // unsigned numbers.
    if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>())) {
        return document.get<double>();
    }
    if (document.is_number_integer()) return document.get<std::int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_null()) return {};

    Json result = document.is_array() ? Json::Array() : Json::Record();
    for (auto child = document.begin(); child != document.end(); ++child) {
        if (document.is_array()) {
            result.Push(FromDocument(*child, depth + 1));
        } else {
            // Appended directly, because the parsed object already holds each key once; Set would
            // search all earlier members for every new one.
            result.members().push_back({child.key(), FromDocument(*child, depth + 1)});
        }
    }
    return result;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // IsNumber is true for integers too, so this test comes first; as doubles, integers above 2^53
    // would lose digits.
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    Document document;
    if (json.IsArray()) {
        document = Document::array();
        for (const Json& item : json.items()) document.push_back(ToDocument(item));
    } else if (json.IsRecord()) {
        document = Document::object();
        for (const auto& [key, value] : json.members()) document[key] = ToDocument(value);
    }
    return document;
}

// 0.1f is written as 0.1, not as the 0.10000000149 that widening gives.
double Widen(float value) {
    char digits[32];
    double wide = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
    return wide;
}

// Quotes at most 60 characters of the value, so that a large record does not flood the message.
[[noreturn]] void ThrowExpected(const char* wanted, const Json& found) {
    throw ContentError("expected {}, found {:.60}", wanted, found.Dump());
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would pick the bool constructor, as pointer to bool is a
// built-in conversion. The text must not be null.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
// The copies, moves and destructor are defaulted here because Member is still incomplete inside
// the class, and a vector of it needs the full type for them.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, because the source may be a part of this value.
Json& Json::operator=(const Json& other) {
    // In value = value["child"] the child is copied out before the old record is destroyed. The
    // temporary selects the move assignment, so this does not call itself.
    return *this = Json(other);
}

Json Json::Array(Items items) {
    Json json;
    json._value = std::move(items);
    return json;
}

Json Json::Record(std::initializer_list<Member> members) {
    Json json;
    json._value = Members(members);
    return json;
}

Json Json::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text, nullptr, true, true), 0);
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with a bracketed tag such as
        // "[json.exception.parse_error.101] "; only the text after it is kept.
        throw ContentError("{}", message.substr(message.find("] ") + 2));
    }
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 is written as the replacement character. The default handler would throw, even
    // while ThrowExpected is composing its message.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Items>(_value);
}
bool Json::IsRecord() const {
    return std::holds_alternative<Members>(_value);
}

// Matches the held alternative exactly and converts nothing; the number readers do their
// conversions before they come here. The reference points into this value and lasts only until
// that is changed.
template <class T>
const T& Json::As(const char* wanted) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    ThrowExpected(wanted, *this);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInt64() const {
    constexpr double kLargestExact = 9e15;
    const double* real = std::get_if<double>(&_value);
    // A real without a fraction counts as whole: 12.0 gives 12, while 3.5 falls through to As and
    // throws. The limit lies just below 2^53, where doubles still hold every whole number exactly
    // and the cast cannot overflow.
    if (real && *real == std::floor(*real) && std::abs(*real) < kLargestExact) return static_cast<std::int64_t>(*real);
    return As<std::int64_t>("a whole number");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) ThrowExpected("a 32-bit number", *this);
    return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

float Json::AsFloat() const {
    // Checked before the cast, which is undefined for a finite double beyond float's range, such
    // as 1e39.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) ThrowExpected("a smaller number", *this);
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::Items& Json::items() const {
    return As<Items>("a list");
}
Json::Items& Json::items() {
    return const_cast<Items&>(As<Items>("a list"));
}
const Json::Members& Json::members() const {
    return As<Members>("a record");
}
Json::Members& Json::members() {
    return const_cast<Members&>(As<Members>("a record"));
}

size_t Json::size() const {
    return IsArray() ? items().size() : IsRecord() ? members().size() : 0;
}

const Json& Json::operator[](size_t index) const {
    // Reading index 2 of a two-item list reports "at least 3 items". On anything but a list,
    // items() throws first.
    if (index >= items().size()) ThrowExpected(fmt::format("at least {} items", index + 1).c_str(), *this);
    return items()[index];
}

const Json& Json::operator[](std::string_view key) const {
    // Returned by reference for every miss, so lookups can be chained: in json["a"]["b"] a missing
    // "a" gives this null, and searching it gives null again.
    static const Json kNull;
    const Json* found = Find(key);
    return found ? *found : kNull;
}

// A linear search that returns the first match. The pointer goes stale when members are added or
// erased.
const Json* Json::Find(std::string_view key) const {
    if (!IsRecord()) return nullptr;
    const auto found = std::ranges::find(members(), key, &Member::key);
    return found == members().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    // as_const selects the const overload; without it this would call itself forever.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

bool Json::Get(std::string_view key, bool fallback) const {
    // Only an absent or null member gives the fallback. One of the wrong type makes AsBool throw,
    // and the other overloads work alike.
    return (*this)[key].IsNull() ? fallback : At(key, [&] { return (*this)[key].AsBool(); });
}

int Json::Get(std::string_view key, int fallback) const {
    return (*this)[key].IsNull() ? fallback : At(key, [&] { return (*this)[key].AsInt(); });
}

float Json::Get(std::string_view key, float fallback) const {
    return (*this)[key].IsNull() ? fallback : At(key, [&] { return (*this)[key].AsFloat(); });
}

std::string Json::Get(std::string_view key, const char* fallback) const {
    return (*this)[key].IsNull() ? fallback : At(key, [&] { return (*this)[key].AsString(); });
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // members() throws for anything but a record, null included.
    for (const Member& member : members()) {
        if (std::ranges::find(keys, member.key) == keys.end()) {
            throw ContentError("unknown key \"{}\" (known: {})", member.key, fmt::join(keys, ", "));
        }
    }
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Members();
    // A present key keeps its place in the order and only its value changes. The returned
    // reference holds until the next member is added or erased.
    if (Json* present = Find(key)) return *present = std::move(value);
    return members().emplace_back(Member{std::string(key), std::move(value)}).value;
}

void Json::Erase(std::string_view key) {
    // An absent key changes nothing, but a value that is no record throws, since unlike Set this
    // does not turn null into one.
    std::erase_if(members(), [key](const Member& member) { return member.key == key; });
}

void Json::Push(Json item) {
    if (IsNull()) _value = Items();
    items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Documents compare numbers by value, so 1 equals 1.0. The order of members counts, because
    // ordered_json keeps them as a sequence.
    return ToDocument(*this) == ToDocument(other);
}

}  // namespace quindle
