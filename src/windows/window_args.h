// The values that WindowManager::Open hands to a window's constructor. The opener does not know the window's class,
// so their types are checked as the window is made: enumerations travel as ints, an int will do for a BigInt, and a
// record may be given by reference or by pointer.
#pragma once

#include <any>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/delegate.h"
#include "foundation/base/big_int.h"

namespace quindle {

class WindowArg {
public:
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, WindowArg>) WindowArg(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (kTravelsAsInt<Plain>) {
            _value = static_cast<int>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _value = std::string(value);
        } else {
            if constexpr (std::is_class_v<Plain> && std::is_same_v<T, Plain&>) _original = &value;
            _value = Plain(std::forward<T>(value));
        }
    }

    // Throws ContentError when the value is not of that kind.
    template <class T>
    T As() const {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_reference_v<T>) {
            return *As<Plain*>();
        } else if constexpr (kTravelsAsInt<T>) {
            if (const int* number = std::any_cast<int>(&_value)) return static_cast<T>(*number);
        } else {
            if (const T* value = std::any_cast<T>(&_value)) return *value;
            if (const T* original = std::any_cast<T>(&_original)) return *original;
            if (auto converted = Convert(std::type_identity<T>())) return *converted;
        }
        throw ContentError("expected {}, not {}", TypeName(typeid(Plain)), TypeName(_value.type()));
    }

private:
    template <class T>
    static constexpr bool kTravelsAsInt = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);

    template <class T>
    std::optional<T> Convert(std::type_identity<T>) const {
        return std::nullopt;
    }
    std::optional<BigInt> Convert(std::type_identity<BigInt>) const { return Find<int, BigInt>(); }
    // A single handler and a list of them stand in for each other.
    template <class Signature>
    std::optional<Delegate<Signature>> Convert(std::type_identity<Delegate<Signature>>) const {
        return Find<Callback<Signature>, Delegate<Signature>>();
    }
    template <class Signature>
    std::optional<Callback<Signature>> Convert(std::type_identity<Callback<Signature>>) const {
        const auto* handlers = std::any_cast<Delegate<Signature>>(&_value);
        return handlers ? std::optional(Callback<Signature>(nullptr, *handlers)) : std::nullopt;
    }

    template <class Given, class Wanted>
    std::optional<Wanted> Find() const {
        const Given* given = std::any_cast<Given>(&_value);
        return given ? std::optional(Wanted(*given)) : std::nullopt;
    }

    std::any _value;
    // A pointer to the opener's own record, where it gave one by reference.
    std::any _original;
};

using WindowArgs = std::vector<WindowArg>;

}  // namespace quindle
