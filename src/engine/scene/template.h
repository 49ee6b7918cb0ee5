// An object tree from content that never wakes and is copied into the scene. Whoever holds its AssetRef keeps it.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quindle {

// Where and how a copy begins its life. Whatever is left out is as in the original.
struct Placement {
    SceneObject* parent = nullptr;
    // In world space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<bool> active;
};

class Template : public Asset {
public:
    explicit Template(const Json& tree);
    static AssetRef<Template> Load(const AssetData& data) { return std::make_shared<Template>(data.ParseJson()); }

    // The sleeping original, to read from.
    SceneObject& root() const { return *_root; }
    // The copy has woken when this returns.
    SceneObject* Instantiate(const Placement& placement = {});
    void DestroyInstances() override;

private:
    SceneObject::Store _objects;
    SceneObject* _root;
    std::vector<Ref<SceneObject>> _instances;
};

// Copies an object of the scene with its components' declared fields.
SceneObject* Instantiate(SceneObject& original, const Placement& placement = {});

}  // namespace quindle
