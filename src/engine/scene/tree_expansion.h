// Turns a scene or template as authored, with its instances, parameters, overrides and repeats (docs/scenes.md), into
// a plain tree of objects and components.
#pragma once

#include <cctype>

#include "engine/core/json.h"

namespace quindle {

// Throws ContentError.
Json ExpandTree(const Json& file);

// Components are the keys of an object that begin with a capital.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

}  // namespace quindle
