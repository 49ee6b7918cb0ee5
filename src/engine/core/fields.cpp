#include "engine/core/fields.h"

namespace quindle {

void Fields::Add(std::string_view name, void* value, const Operations& operations) {
    _fields.push_back({name, value, &operations});
}

std::string_view Fields::TakeName(std::string_view& names) {
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void Fields::Read(const Json& json, const ReadContext& context) const {
    if (context.strict && !json.IsRecord()) return ReadOne(kFirstField, json, context);
    for (const auto& [name, value] : json.members()) ReadOne(name, value, context);
}

void Fields::ReadOne(std::string_view name, const Json& json, const ReadContext& context) const {
    const auto field = name == kFirstField ? _fields.begin() : std::ranges::find(_fields, name, &Field::name);
    if (field != _fields.end()) {
        At(field->name, [&] { field->operations->read(field->value, json, context); });
    } else if (context.strict) {
        std::vector<std::string_view> known;
        for (const Field& each : _fields) known.push_back(each.name);
        throw ContentError("unknown field \"{}\" (known: {})", name, fmt::join(known, ", "));
    }
}

Json Fields::Write() const {
    Json json = Json::Record();
    for (const Field& field : _fields) json.Set(field.name, field.operations->write(field.value));
    return json;
}

void Fields::CopyFrom(const Fields& source, const CloneMap& clones) const {
    for (size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].operations->copy(_fields[i].value, source._fields[i].value, clones);
    }
}

int EnumNames::ValueOf(std::string_view name) const {
    std::vector<std::string_view> known;
    for (const auto& [each, value] : _entries) {
        if (each == name) return value;
        known.push_back(each);
    }
    throw ContentError("unknown name \"{}\" (known: {})", name, fmt::join(known, ", "));
}

std::string_view EnumNames::NameOf(int value) const {
    for (const auto& [name, each] : _entries) {
        if (each == value) return name;
    }
    return {};
}

}  // namespace quindle
