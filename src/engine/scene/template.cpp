/*
 * Builds a sleeping object tree from content and copies it into the scene, keeping track of the
 * copies so that they can be destroyed together.
 */
#include "engine/scene/template.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/tree_expansion.h"

namespace quindle {

Template::Template(const Json& tree) : _root(&ObjectBuilder::Read(_objects, ExpandTree(tree))) {}

SceneObject* Template::Instantiate(const Placement& placement) {
    SceneObject* instance = quindle::Instantiate(*_root, placement);
    // Dead entries are cleared only when the list would otherwise have to grow.
    if (_instances.size() == _instances.capacity()) std::erase(_instances, nullptr);
    _instances.emplace_back(instance);
    return instance;
}

void Template::DestroyInstances() {
    // Takes the list away first, since destroy steps may create new instances while this loop
    // runs.
    for (const Ref<SceneObject>& instance : std::exchange(_instances, {})) {
        if (instance) instance->Destroy();
    }
}

SceneObject* Instantiate(SceneObject& original, const Placement& placement) {
    SceneObject& copy = ObjectBuilder::Clone(original, placement.parent);
    // Placed before waking, so that components wake with their final pose and active state.
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    if (placement.active) copy.SetActive(*placement.active);
    ObjectBuilder::Wake(copy);
    return &copy;
}

}  // namespace quindle
