// Bakes a model's lines of shapes (docs/models.md) into a mesh.
#pragma once

#include <functional>

#include "engine/render/mesh.h"

namespace quindle {

// The model that a `use` line names.
struct UsedModel {
    const Json* lines;
    std::string library;  // where the names that it uses in turn are looked up
};
// Given a name and the library that it was written in. Throws ContentError when there is no such model.
using ModelFinder = std::function<UsedModel(const std::string& name, const std::string& library)>;

// Throws ContentError, quoting the line at fault. Without a finder, a model cannot use others.
MeshData BuildModel(const Json& lines, const std::string& library = "", const ModelFinder& finder = {});

}  // namespace quindle
