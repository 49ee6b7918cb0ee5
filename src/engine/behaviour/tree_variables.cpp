#include "engine/behaviour/tree_variables.h"

namespace quindle {

void TreeVariables::Declare(const Json& firstValues) {
    if (firstValues.IsNull()) return;
    for (const auto& member : firstValues.members()) {
        _values.emplace(member.key, At(member.key, [&] { return Parse(member.value); }));
    }
}

TreeValue& TreeVariables::Find(std::string_view name) {
    const auto found = _values.find(name);
    if (found == _values.end()) throw ContentError("unknown variable \"{}\"", name);
    return found->second;
}

void TreeVariables::Set(std::string_view name, TreeValue value) {
    TreeValue& variable = Find(name);
    if (variable.index() != value.index()) throw ContentError("the variable \"{}\" is of another kind", name);
    variable = std::move(value);
}

TreeValue* TreeVariables::Named(const Json& field) {
    if (!field.IsString() || !field.AsString().starts_with('@')) return nullptr;
    Require(_bound, "only tasks can use a tree's variables");
    return &_bound->Find(std::string_view(field.AsString()).substr(1));
}

TreeValue TreeVariables::Parse(const Json& json) {
    if (json.IsNull()) return Ref<SceneObject>();
    if (json.IsBool()) return json.AsBool();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsArray()) return FromJson<Vec3>(json);
    return json.AsString();
}

std::optional<Vec3> SharedPlace::Get() const {
    if (const Vec3* point = std::get_if<Vec3>(&value())) return *point;
    return object() ? std::optional(object()->Position()) : std::nullopt;
}

SceneObject* SharedPlace::object() const {
    const auto* object = std::get_if<Ref<SceneObject>>(&value());
    return object ? object->get() : nullptr;
}

void FieldType<SharedPlace>::Read(SharedPlace& place, const Json& json, const ReadContext& context) {
    place._variable = TreeVariables::Named(json);
    if (place._variable) {
        Require(std::holds_alternative<Vec3>(*place._variable) ||
                    std::holds_alternative<Ref<SceneObject>>(*place._variable),
                "the variable is neither a point nor an object");
    } else if (json.IsString()) {
        place._own = FromJson<Ref<SceneObject>>(json, context);
    } else {
        place._own = FromJson<Vec3>(json);
    }
}

}  // namespace quindle
