/*
 * Fills parameters into JSON content: a whole value "$name", a sum after "=", "${...}" within
 * text, and a random choice from "pick". Parameters::Apply walks the JSON and returns a new one,
 * handing sums to Sum, which reads the text from left to right and calculates as it goes. Each of
 * Sum's methods takes its part off the front of _rest, and the looser operators call the tighter
 * ones.
 */
#include "engine/scene/parameters.h"

#include <cctype>
#include <charconv>

namespace quindle {
namespace {

// Numbers, parameters, + - * / %, < and >, brackets and a few functions.
class Sum {
public:
    Sum(std::string_view text, const Parameters& parameters) : _rest(text), _parameters(parameters) {}

    double Evaluate() {
        const double value = Comparison();
        // Text left over means that something was not understood. Infinity and NaN, as from 1/0,
        // are refused too.
        Require(_rest.empty() && std::isfinite(value), "not a sum with a result");
        return value;
    }

private:
    // Skips spaces even when the sign is not there. The others count on this, because neither they
    // nor from_chars skip any.
    bool Take(char sign) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(sign)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Gives 1 or 0 when there is a sign. Only one comparison is read: "1 < 2 < 3" leaves "< 3",
    // which Evaluate refuses.
    double Comparison() {
        const double left = Terms();
        return Take('<') ? left < Terms() : Take('>') ? left > Terms() : left;
    }

    // Works from the left: 10 - 4 - 3 is 3.
    double Terms() {
        for (double value = Factors();;) {
            if (Take('+')) {
                value += Factors();
            } else if (Take('-')) {
                value -= Factors();
            } else {
                return value;
            }
        }
    }

    double Factors() {
        for (double value = Atom();;) {
            if (Take('*')) {
                value *= Atom();
            } else if (Take('/')) {
                value /= Atom();
            } else if (Take('%')) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Atom());
            } else {
                return value;
            }
        }
    }

    double Atom() {
        if (Take('-')) return -Atom();
        if (Take('(')) return Arguments().front();
        // The $ before a name is optional within a sum.
        Take('$');
        if (!_rest.empty() && std::isalpha(_rest.front())) return Named();
        double number = 0;
        const auto [end, failure] = std::from_chars(_rest.begin(), _rest.end(), number);
        Require(failure == std::errc(), "expected a number");
        _rest.remove_prefix(end - _rest.begin());
        return number;
    }

    double Named() {
        const auto end = std::ranges::find_if(_rest, [](char each) { return !std::isalnum(each) && each != '_'; });
        const std::string_view name(_rest.begin(), end);
        _rest.remove_prefix(name.size());
        if (Take('(')) return Call(name, Arguments());
        const Json& value = _parameters.Value(name);
        // A bool counts as 1 or 0, so it can be multiplied like the result of a comparison.
        return value.IsBool() ? value.AsBool() : value.AsDouble();
    }

    // The opening bracket is already taken. At least one value is read, so front() and back()
    // exist for the callers.
    std::vector<double> Arguments() {
        std::vector<double> values{Comparison()};
        while (Take(',')) values.push_back(Comparison());
        Require(Take(')'), "expected )");
        return values;
    }

    double Call(std::string_view name, const std::vector<double>& values) const {
        const double first = values.front(), last = values.back();
        if (name == "sin") return std::sin(first * kDegToRad);
        if (name == "cos") return std::cos(first * kDegToRad);
        if (name == "abs") return std::abs(first);
        if (name == "floor") return std::floor(first);
        if (name == "min") return std::min(first, last);
        if (name == "max") return std::max(first, last);
        // For rand(2, 6), a drawn 0.25 gives 2 + 4 * 0.25 = 3.
        if (name == "rand") return first + (last - first) * _parameters.chance().Value();
        throw ContentError("unknown function {}", name);
    }

    std::string_view _rest;
    const Parameters& _parameters;
};

Json EvaluateSum(std::string_view text, const Parameters& parameters) {
    const double value = At(text, [&] { return Sum(text, parameters).Evaluate(); });
    // Whole results become integers, so 6/2 is written as 3 and 7/2 as 3.5. Below 1e15 a double
    // holds every whole number exactly and the cast cannot overflow.
    const bool isWhole = value == std::floor(value) && std::abs(value) < 1e15;
    return isWhole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

}  // namespace

const Json& Parameters::Value(std::string_view name) const {
    const Json* value = _values.Find(name);
    if (!value) throw ContentError("unknown parameter \"{}\"", name);
    return *value;
}

std::string Parameters::ApplyToText(std::string text) const {
    for (size_t open = 0; (open = text.find("${", open)) != text.npos;) {
        const size_t close = text.find('}', open);
        Require(close != text.npos, "${ without }");
        const std::string inside = text.substr(open + 2, close - open - 2);
        // A parameter with exactly this name goes before a sum. With i = 2, "n${i+1}" becomes
        // "n3".
        const Json value = _values.Has(inside) ? Value(inside) : EvaluateSum(inside, *this);
        const std::string filled = value.IsString() ? value.AsString() : value.Dump();
        text.replace(open, close - open + 1, filled);
        // Goes on behind the filled-in text, so a "${" that came from a value is left as it is.
        open += filled.size();
    }
    return text;
}

Json Parameters::Apply(const Json& json) const {
    if (json.IsString()) {
        const std::string_view text = json.AsString();
        // The value keeps its type, so a string in the content can be replaced by a number, a list
        // or a record. "${" fails the letter test and goes on to ApplyToText.
        if (text.size() > 1 && text[0] == '$' && std::isalpha(text[1])) return Value(text.substr(1));
        if (text.size() > 1 && text[0] == '=') return EvaluateSum(text.substr(1), *this);
        return ApplyToText(json.AsString());
    }
    if (json.IsArray()) {
        Json list = Json::Array();
        for (const Json& item : json.items()) list.Push(Apply(item));
        return list;
    }
    if (!json.IsRecord()) return json;
    if (json.size() == 1 && json.Has("pick")) {
        // All choices are worked out before one is drawn, so an error in any of them shows at
        // once, and each rand in them draws a number.
        const Json choices = Apply(json["pick"]);
        return choices[_chance->Range(0, static_cast<int>(choices.size()))];
    }
    Json record = Json::Record();
    for (const Json::Member& member : json.members()) {
        // Only values are worked out; keys stay as written, in their order.
        record.members().push_back({member.key, At(member.key, [&] { return Apply(member.value); })});
    }
    return record;
}

}  // namespace quindle
