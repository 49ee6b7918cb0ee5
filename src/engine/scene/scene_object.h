// A thing in the world: a name, a place in the hierarchy, a transform and its components. The scene owns it;
// everything else holds a Ref.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace quindle {

class Component;
struct ComponentType;
template <class T>
const ComponentType& ComponentTypeOf();

class SceneObject final : public Object {
public:
    // Who owns a group of objects: the scene, or a template whose objects never wake.
    using Store = std::list<std::unique_ptr<SceneObject>>;

    // A new empty object in the scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    // Disables and destroys it and everything below it now; the memory is freed when the frame ends. Destroy steps
    // run inside this call, so walk a copy of any list that they change.
    void Destroy();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool HasTag(std::string_view other) const { return tag == other; }
    // Names from the root down, for messages.
    std::string Path() const;

    // Its own switch, and whether it and all of its parents are switched on.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    SceneObject* parent() const { return _parent; }
    const std::vector<SceneObject*>& children() const { return _children; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // True for the object itself too.
    bool IsInside(const SceneObject* ancestor) const;
    // The nearest descendant of that name; "Arm/Hand" looks for each name below the one before.
    SceneObject* Find(std::string_view path) const;
    // Calls visit(SceneObject&) for this object and all below it, parents first.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEach(visit);
    }

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Refreshed()._worldRotation; }
    Vec3 WorldScale() const { return Refreshed()._worldScale; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // A zero direction changes nothing.
    void LookAlong(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 point, Vec3 up = kUp) { LookAlong(point - Position(), up); }

    const Mat4& WorldMatrix() const { return Refreshed()._worldMatrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world pose may have: systems compare it to skip what has not moved.
    std::uint32_t PoseVersion() const { return Refreshed()._poseVersion; }

    // The new component wakes at once.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(ComponentTypeOf<T>()));
    }
    Component* Add(const ComponentType& type);
    template <class T>
    T* GetOrAdd() {
        T* present = Get<T>();
        return present ? present : Add<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // The first component that is a T, which may be a base class or an interface; or null.
    template <class T>
    T* Get() const;
    // These start with the object itself and include inactive objects.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    template <class T>
    std::vector<T*> GetAllInChildren();

private:
    friend class Component;
    friend class ObjectBuilder;

    SceneObject() = default;
    void RefreshActive();
    void MarkMoved();
    void RefreshWorldPose() const;
    const SceneObject& Refreshed() const {
        if (_moved) RefreshWorldPose();
        return *this;
    }
    void Detach();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Store* _store = nullptr;
    Store::iterator _placeInStore;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale{1};
    mutable std::uint32_t _poseVersion = 0;
    // When set, it is set on all descendants too.
    mutable bool _moved = true;

    bool _activeSelf = true;
    bool _active = false;
    bool _awake = false;
    bool _destroying = false;
};

}  // namespace quindle

// The templates above are defined with Component, which they need whole.
#include "engine/scene/component.h"
