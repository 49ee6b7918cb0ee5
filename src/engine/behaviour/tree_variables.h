// The named values that a behaviour tree shares with its tasks and with game code, and the task fields bound to them.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/scene/component.h"

namespace quindle {

// Every kind of number and enumeration is kept as a double.
using TreeValue = std::variant<bool, double, Vec3, std::string, Ref<SceneObject>>;

template <class T>
inline constexpr bool kIsTreeNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T>
TreeValue ToTreeValue(const T& value) {
    if constexpr (kIsTreeNumber<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<T, Ref<SceneObject>>) {
        return Ref<SceneObject>(value);
    } else {
        return value;
    }
}

template <class T>
T FromTreeValue(const TreeValue& value) {
    if constexpr (kIsTreeNumber<T>) {
        return static_cast<T>(std::get<double>(value));
    } else {
        return std::get<T>(value);
    }
}

// A variable keeps the kind of the first value that its tree gives it, and a stable address.
class TreeVariables {
public:
    // While one lives, the Shared fields that are read bind to these variables.
    class Binding {
    public:
        explicit Binding(TreeVariables& variables) : _outer(std::exchange(_bound, &variables)) {}
        ~Binding() { _bound = _outer; }

    private:
        TreeVariables* _outer;
    };

    // Throw ContentError.
    void Declare(const Json& firstValues);
    TreeValue& Find(std::string_view name);
    void Set(std::string_view name, TreeValue value);

    // The variable that a field's "@name" stands for; none when the field is a plain value.
    static TreeValue* Named(const Json& field);
    // true, 2.5, [0, 1, 0], "text", or null for an object.
    static TreeValue Parse(const Json& json);

private:
    static inline TreeVariables* _bound = nullptr;
    std::map<std::string, TreeValue, std::less<>> _values;
};

// A task's field that the tree gives either a plain value or, as "@name", one of its variables. T is a bool, a number,
// an enumeration, a Vec3, a string or a Ref<SceneObject>, whose plain value is a reference from the tree's object.
template <class T>
class Shared {
public:
    Shared(T value = {}) : _own(std::move(value)) {}

    T Get() const { return _variable ? FromTreeValue<T>(*_variable) : _own; }
    void Set(T value) {
        if (_variable) {
            *_variable = ToTreeValue(value);
        } else {
            _own = std::move(value);
        }
    }

private:
    friend struct FieldType<Shared>;

    T _own;
    TreeValue* _variable = nullptr;
};

using ObjectValue = Shared<Ref<SceneObject>>;

template <class T>
struct FieldType<Shared<T>> {
    static void Read(Shared<T>& shared, const Json& json, const ReadContext& context) {
        shared._variable = TreeVariables::Named(json);
        if (!shared._variable) return FieldType<T>::Read(shared._own, json, context);
        Require(shared._variable->index() == ToTreeValue(T{}).index(), "the variable is of another kind");
    }
    static Json Write(const Shared<T>& shared) { return ToJson(shared.Get()); }
};

// A field for a place: a point, an object, or a variable holding either.
class SharedPlace {
public:
    // None when it is an object that is missing.
    std::optional<Vec3> Get() const;
    // None when it is a point.
    SceneObject* object() const;

private:
    friend struct FieldType<SharedPlace>;

    const TreeValue& value() const { return _variable ? *_variable : _own; }

    TreeValue _own = Vec3(0);
    TreeValue* _variable = nullptr;
};

template <>
struct FieldType<SharedPlace> {
    static void Read(SharedPlace& place, const Json& json, const ReadContext& context);
    static Json Write(const SharedPlace& place) { return ToJson(place.Get()); }
};

}  // namespace quindle
