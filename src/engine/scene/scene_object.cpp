/*
 * Keeps three things consistent across the hierarchy: who is whose parent, who is active, and
 * where everything stands in the world. World poses are lazy: setters write local values and mark
 * the object and its descendants as moved, and the next read recomputes from the parent down.
 * Active flags are eager: each change spreads through the subtree at once, and the components are
 * told after that. Destroying and reparenting use both mechanisms, so the order of their steps
 * matters.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/object_builder.h"

namespace quindle {
namespace {

// A flattened axis cannot be undone; it gives 0 rather than infinity.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // (6, 5, 1) over a scale of (2, 0, 1) gives (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
    return value;
}

}  // namespace

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = ObjectBuilder::Make(ObjectBuilder::SceneStore(), std::move(name), parent);
    ObjectBuilder::Wake(object);
    return &object;
}

// Defined here because deleting the components needs Component as a whole type, which the header
// only declares ahead of the class.
SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
    // A destroy step may call Destroy on the same object again; the second call ends here.
    if (std::exchange(_destroying, true)) return;
    // With _destroying set, the whole subtree becomes inactive before the first destroy step runs.
    RefreshActive();

    // The whole family is still there for every destroy step, and a step may rescue a child by reparenting it.
    std::vector<SceneObject*> family;
    ForEach([&family](SceneObject& member) { family.push_back(&member); });
    for (SceneObject* member : family) {
        // Membership is asked before each step, so a member that was moved elsewhere is spared the
        // rest. The index allows for steps that add components.
        for (size_t i = 0; member->IsInside(this) && i < member->_components.size(); ++i) {
            member->_components[i]->RunDestroyStep();
        }
    }
    // A step destroyed a parent, and this object with it.
    if (!IsAlive()) return;

    Detach();
    // A second walk over what is still below, which includes objects that the steps above have
    // added.
    ForEach([](SceneObject& member) {
        member._destroying = true;
        for (size_t i = 0; i < member._components.size(); ++i) member._components[i]->RunDestroyStep();
        for (const auto& component : member._components) component->MarkDead();
        member.MarkDead();
        // Ownership leaves the store before the entry is erased. Otherwise the erase would delete
        // the object while ForEach has yet to read its children.
        FreeAtFrameEnd(std::move(*member._placeInStore));
        member._store->erase(member._placeInStore);
    });
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Flags first, steps after, so that a step sees the whole change and may make another.
    std::vector<Component*> affected;
    const auto spread = [&affected](SceneObject& object, const auto& self) -> void {
        // Objects of a template never wake, so they never count as active.
        const bool active =
            object._activeSelf && object._awake && !object._destroying && (!object._parent || object._parent->_active);
        // The flags below depend on this one, so if it stands, they stand too. Switching on a
        // child of an inactive parent ends here.
        if (active == object._active) return;
        object._active = active;
        for (const auto& component : object._components) affected.push_back(component.get());
        for (SceneObject* child : object._children) self(*child, self);
    };
    spread(*this, spread);
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::Detach() {
    if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent || !IsAlive()) return;
    // A parent from its own subtree would close a loop, and Path and IsInside would never reach a
    // root.
    if (parent && (parent->IsInside(this) || !parent->IsAlive())) {
        Log::Error("{} cannot become a child of {}", Path(), parent->Path());
        return;
    }
    // Read before the parent changes, as afterwards the same local values mean another place.
    // Reading also clears _moved, so that MarkMoved below reaches the descendants.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = WorldScale();
    Detach();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        SetPose(pose.position, pose.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. This works axis by
        // axis and takes no account of rotation between the two.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    RefreshActive();
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsInside(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* each = queue[i];
        // The first match decides. If the nearest "Arm" has no "Hand", "Arm/Hand" gives null even
        // when another Arm has one.
        if (each->name == first) return slash == path.npos ? each : each->Find(path.substr(slash + 1));
        queue.insert(queue.end(), each->_children.begin(), each->_children.end());
    }
    return nullptr;
}

void SceneObject::MarkMoved() {
    // Relies on a marked object having only marked descendants, which makes repeated moves between
    // two reads cheap.
    if (std::exchange(_moved, true)) return;
    for (SceneObject* child : _children) child->MarkMoved();
}

void SceneObject::RefreshWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _worldMatrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                        Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // WorldMatrix() brings the parent up to date, so this must come before the two lines that
        // read its fields directly. It also means that no parent is still marked when its child is
        // cleared.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
        _worldScale *= _parent->_worldScale;
    }
    ++_poseVersion;
    _moved = false;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Unit length is what lets SetRotation and ToLocal use the conjugate as the inverse.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    _localPosition = position;
    SetLocalRotation(rotation);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn out: a world yaw of 120 degrees under a parent at 90 is a local 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAlong(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes one level at a time from the root down, so a flattened axis gives 0 where a matrix
    // inverse would fail. At position (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (2, 0,
    // 0).
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Component* SceneObject::Add(const ComponentType& type) {
    Component& component = ObjectBuilder::Attach(*this, type);
    // On an object that has not woken, the component is attached but neither woken nor run here.
    if (_awake) {
        component.Wake();
        component.RefreshRunning();
    }
    return &component;
}

}  // namespace quindle
