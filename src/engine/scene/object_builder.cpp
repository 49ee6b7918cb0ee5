/*
 * Builds trees of scene objects from JSON or from an existing tree, and wakes them later. Both
 * ways first make all objects and components and only then fill the fields, since a reference may
 * point to any of them. Read fills a store of the caller's, which MoveToScene empties into the
 * scene, while Clone builds in the scene at once. Neither runs a component's OnWake or OnEnable:
 * that is left to Wake.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/tree_expansion.h"

namespace quindle {
namespace {

constexpr int kLayerCount = 32;

void ReadProperty(SceneObject& object, std::string_view key, const Json& value) {
    if (key == "at") {
        object.SetLocalPosition(FromJson<Vec3>(value));
    } else if (key == "turn") {
        object.SetLocalRotation(FromJson<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(FromJson<Vec3>(value));
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.layer = value.AsInt();
        Require(object.layer >= 0 && object.layer < kLayerCount, "layers run from 0 to 31");
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else {
        // These two are handled in ReadObject; anything else is a mistake in the content.
        Require(key == "name" || key == "children", "unknown key");
    }
}

// Puts the object's path and the component's name in front of a content error, which by itself
// tells only what is wrong.
template <class Step>
void AtComponent(const Component& component, Step step) {
    try {
        step();
    } catch (const ContentError& error) {
        throw ContentError("{}: {}: {}", component.object()->Path(), component.componentType().name, error.what());
    }
}

}  // namespace

// Never destructed: the process ends without tearing the world down.
SceneObject::Store& ObjectBuilder::SceneStore() {
    static auto* store = new SceneObject::Store;
    return *store;
}

SceneObject& ObjectBuilder::Make(SceneObject::Store& store, std::string name, SceneObject* parent) {
    if (parent && !parent->IsAlive()) throw std::logic_error("a destroyed object was given a child");
    SceneObject& object = *store.emplace_back(new SceneObject);
    object._store = &store;
    // The object remembers its own list position. It stays valid when MoveToScene splices the
    // list.
    object._placeInStore = std::prev(store.end());
    object.name = std::move(name);
    object._parent = parent;
    if (parent) parent->_children.push_back(&object);
    return object;
}

Component& ObjectBuilder::Attach(SceneObject& object, const ComponentType& type) {
    if (!type.create) throw ContentError("{} is only a base class", type.name);
    Component& component = *object._components.emplace_back(type.create());
    component._object = &object;
    component._type = &type;
    return component;
}

SceneObject& ObjectBuilder::ReadObject(SceneObject::Store& store, const Json& node, SceneObject* parent,
                                       std::vector<PendingFields>& pending) {
    SceneObject& object = Make(store, node.Get("name", ""), parent);
    for (const auto& [key, value] : node.members()) {
        try {
            if (!IsComponentKey(key)) {
                ReadProperty(object, key, value);
                continue;
            }
            // What follows '#' only tells keys apart, so one object can hold several components of
            // a type: "Name#2" looks up "Name".
            const ComponentType* type = ComponentType::Find(std::string_view(key).substr(0, key.find('#')));
            Require(type, "unknown component");
            // Points into the JSON, which has to live until Read has gone through the list.
            pending.push_back({&Attach(object, *type), &value});
        } catch (const ContentError& error) {
            throw ContentError("{}: {}: {}", object.Path(), key, error.what());
        }
    }
    if (const Json* children = node.Find("children")) {
        // Outside the try above, so that an error in a child is not prefixed again by each of its
        // ancestors.
        for (const Json& child : children->items()) ReadObject(store, child, &object, pending);
    }
    return object;
}

SceneObject& ObjectBuilder::Read(SceneObject::Store& store, const Json& tree) {
    // Fields wait until every object exists, because a reference may point anywhere.
    std::vector<PendingFields> pending;
    SceneObject& root = ReadObject(store, tree, nullptr, pending);
    for (const PendingFields& each : pending) {
        AtComponent(*each.component, [&each] {
            Fields fields = Fields::Of(*each.component);
            // The enabled flag is read along with the fields that the component declares itself.
            fields("enabled", each.component->_enabled).Read(*each.fields, {each.component->object()});
        });
    }
    // A loop of its own, so that Validate can follow references to components whose fields are
    // filled as well.
    for (const PendingFields& each : pending) AtComponent(*each.component, [&each] { each.component->Validate(); });
    return root;
}

// Copies the objects and the bare components, and notes in `clones` which copy belongs to which
// original. _active is not copied, because Wake works it out for the new place.
SceneObject& ObjectBuilder::CloneObject(SceneObject& original, SceneObject* parent, CloneMap& clones) {
    SceneObject& clone = Make(SceneStore(), original.name, parent);
    clones[&original] = &clone;
    clone.tag = original.tag;
    clone.layer = original.layer;
    clone._activeSelf = original._activeSelf;
    clone._localPosition = original._localPosition;
    clone._localRotation = original._localRotation;
    clone._localScale = original._localScale;
    for (const auto& component : original._components) {
        Component& copy = Attach(clone, *component->_type);
        copy._enabled = component->_enabled;
        clones[component.get()] = &copy;
    }
    for (SceneObject* child : original._children) CloneObject(*child, &clone, clones);
    return clone;
}

SceneObject& ObjectBuilder::Clone(SceneObject& original, SceneObject* parent) {
    CloneMap clones;
    // Made without a parent: hung inside the original now, the copy would be met by the walks over
    // it and be copied in turn.
    SceneObject& clone = CloneObject(original, nullptr, clones);
    original.ForEach([&clones](SceneObject& each) {
        for (const auto& component : each._components) {
            // References to something in `clones` are turned to the copy; those that lead out of
            // the original keep their target.
            Fields::Of(static_cast<Component&>(*clones[component.get()])).CopyFrom(Fields::Of(*component), clones);
        }
    });
    // Last, because the parent may lie inside the original.
    clone.SetParent(parent, false);
    return clone;
}

void ObjectBuilder::MoveToScene(SceneObject::Store& store) {
    // Must come before the splice, which leaves `store` empty and this loop with nothing to visit.
    for (const auto& object : store) object->_store = &SceneStore();
    SceneStore().splice(SceneStore().end(), store);
}

void ObjectBuilder::Wake(SceneObject& root) {
    // Collected before any hook runs, so that a hook that adds objects or components does not
    // disturb the walk.
    std::vector<Component*> components;
    root.ForEach([&components](SceneObject& object) {
        object._awake = true;
        // Needs the parent's value to be up to date, so parents have to be visited before their
        // children.
        object._active = object._activeSelf && (!object._parent || object._parent->_active);
        for (const auto& component : object._components) components.push_back(component.get());
    });
    for (Component* component : components) component->Wake();
    for (Component* component : components) component->RefreshRunning();
}

}  // namespace quindle
