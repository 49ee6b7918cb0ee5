// The named values that a template or a repeat hands to the content inside it.
#pragma once

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace quindle {

class Parameters {
public:
    // The stream serves rand() and "pick", and outlives this.
    explicit Parameters(RandomStream& chance) : _chance(&chance) {}

    void Set(std::string_view name, Json value) { _values.Set(name, std::move(value)); }
    // Replaces, at any depth, "$name" by the value, "${name}" inside a text by its text, "=sum" by the result and
    // {"pick": [...]} by one of the items. Throws ContentError.
    Json Apply(const Json& json) const;
    std::string ApplyToText(std::string text) const;

    const Json& Value(std::string_view name) const;
    RandomStream& chance() const { return *_chance; }

private:
    Json _values = Json::Record();
    RandomStream* _chance;
};

}  // namespace quindle
