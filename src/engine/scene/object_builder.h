// Makes trees of objects, from content or as copies, in two steps: build, then wake. Private to the scene.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class ObjectBuilder {
public:
    static SceneObject::Store& SceneStore();

    static SceneObject& Make(SceneObject::Store& store, std::string name, SceneObject* parent);
    static Component& Attach(SceneObject& object, const ComponentType& type);
    // From a tree that ExpandTree has made plain. Throws ContentError.
    static SceneObject& Read(SceneObject::Store& store, const Json& tree);
    // A copy in the scene, with references inside the original pointing inside the copy.
    static SceneObject& Clone(SceneObject& original, SceneObject* parent);
    static void MoveToScene(SceneObject::Store& store);
    // Wakes every component of the tree, then enables those on active objects.
    static void Wake(SceneObject& root);

private:
    struct PendingFields {
        Component* component;
        const Json* fields;
    };
    static SceneObject& ReadObject(SceneObject::Store& store, const Json& node, SceneObject* parent,
                                   std::vector<PendingFields>& pending);
    static SceneObject& CloneObject(SceneObject& original, SceneObject* parent, CloneMap& clones);
};

}  // namespace quindle
