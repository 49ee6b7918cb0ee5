// A behaviour or a piece of data on a scene object, which owns it.
//
// Its life: OnWake at once on creation, active or not, with its fields and references filled (in a scene load all
// wake before any is enabled); OnEnable whenever it becomes enabled on an active object; OnStart before its first
// frame; the per-frame steps that it overrides; OnDisable; OnDestroy. A step that throws is logged.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/delegate.h"
#include "engine/core/fields.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace quindle {

class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* object() const { return _object; }
    const ComponentType& componentType() const { return *_type; }
    Vec3 Position() const { return _object->Position(); }

    bool IsEnabled() const { return _enabled; }
    // Enabled, and on an active object.
    bool IsRunning() const { return _running; }
    bool HasStarted() const { return _started; }
    void SetEnabled(bool enabled);

    // Declares the data fields. An override calls its base's first.
    virtual void Describe(Fields&) {}
    // Throws ContentError (see Require) on data that cannot work. It runs when content is read, before any waking.
    virtual void Validate() const {}

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterMovement() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    // One particle of the system on that object hit this object.
    virtual void OnParticleHit(SceneObject& /*system*/) {}

private:
    friend class SceneObject;
    friend class ObjectBuilder;
    friend class Schedule;

    void Wake();
    void RefreshRunning();
    void RunDestroyStep();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    // Where it stands in the list of each per-frame step, or -1.
    std::array<int, 3> _slots{-1, -1, -1};
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _destroying = false;
};

// What the engine knows about a class of component.
struct ComponentType {
    std::string name;
    // Null for an abstract class.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*includes)(const Component&) = nullptr;
    // Whether it overrides the physics step, the frame and the after-movement step: only then is it visited.
    std::array<bool, 3> steps{};
    bool hearsTriggerStay = false;

    static void Register(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
};

// A private override cannot be named from here, which tells of it just as well.
#define QUINDLE_OVERRIDES(T, method)                                               \
    !requires {                                                                    \
        requires std::same_as<decltype(&T::method), decltype(&Component::method)>; \
    }

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType kType = [] {
        ComponentType type{TypeName(typeid(T))};
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        type.includes = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        type.steps = {QUINDLE_OVERRIDES(T, OnPhysicsStep), QUINDLE_OVERRIDES(T, OnFrame),
                      QUINDLE_OVERRIDES(T, OnAfterMovement)};
        type.hearsTriggerStay = QUINDLE_OVERRIDES(T, OnTriggerStay);
        return type;
    }();
    return kType;
}

// Makes a class known to content and the driver by its name. It goes in the class's source file.
#define REGISTER_COMPONENT(Class) AT_STARTUP(::quindle::ComponentType::Register(::quindle::ComponentTypeOf<Class>()))

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren() {
    std::vector<T*> all;
    ForEach([&all](SceneObject& object) {
        for (const auto& component : object._components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

// The objects that a reference in content names (docs/scenes.md). Throws ContentError when there is none.
std::vector<SceneObject*> ResolveReference(std::string_view path, const ReadContext& context);
// {"name", "active", "position"} of an object or a component's object; null for none.
Json DescribeReference(const Object* target);

template <class T>
struct FieldType<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, const ReadContext& context) {
        ref = json.IsNull() ? nullptr : On(*ResolveReference(json.AsString(), context).front());
    }
    // A list takes a path, or several; each may match many objects.
    static void ReadMany(std::vector<Ref<T>>& refs, const Json& json, const ReadContext& context) {
        if (json.IsNull()) {
            refs.emplace_back();
        } else if (json.IsArray()) {
            for (const Json& item : json.items()) ReadMany(refs, item, context);
        } else {
            for (SceneObject* object : ResolveReference(json.AsString(), context)) refs.emplace_back(On(*object));
        }
    }
    static Json Write(const Ref<T>& ref) { return DescribeReference(dynamic_cast<const Object*>(ref.get())); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        const auto clone = clones.find(dynamic_cast<const Object*>(from.get()));
        to = clone == clones.end() ? from.get() : dynamic_cast<T*>(clone->second);
    }

private:
    static T* On(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            T* component = object.GetInChildren<T>();
            if (!component) throw ContentError("\"{}\" has no {}", object.name, TypeName(typeid(T)));
            return component;
        }
    }
};

}  // namespace quindle
