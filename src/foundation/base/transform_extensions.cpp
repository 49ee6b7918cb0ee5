/*
 * Reads one part of a scene object's transform, changes it and writes it back, or carries it over
 * from another object. The single-axis setters go through With, and SyncGlobal is put together
 * from SyncGlobalPosAndFacing and AglinScale. The searches recurse through children() depth first
 * and share one kind of test. No state is kept between calls.
 */
#include "foundation/base/transform_extensions.h"

namespace quindle {
namespace {

// The values serve as indexes into a Vec3, so the order must stay x, y, z.
enum Axis { kX, kY, kZ };

Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

inline namespace ZenkTransformExt {

void SetX(SceneObject* tf, float x) {
    tf->SetPosition(With(tf->Position(), kX, x));
}

void SetZ(SceneObject* tf, float z) {
    tf->SetPosition(With(tf->Position(), kZ, z));
}

void AddY(SceneObject* tf, float y) {
    tf->SetPosition(tf->Position() + kUp * y);
}

void SetLocalX(SceneObject* tf, float x) {
    tf->SetLocalPosition(With(tf->LocalPosition(), kX, x));
}

void SetLocalY(SceneObject* tf, float y) {
    tf->SetLocalPosition(With(tf->LocalPosition(), kY, y));
}

void SetLocalZ(SceneObject* tf, float z) {
    tf->SetLocalPosition(With(tf->LocalPosition(), kZ, z));
}

void SetLocalScaleY(SceneObject* tf, float y) {
    tf->SetLocalScale(With(tf->LocalScale(), kY, y));
}

// fmod keeps the sign of its first operand: 350 + 20 gives 10, but 10 - 30 stays at -20.
void AddRotY(SceneObject* tf, float degrees) {
    SetLocalRotY(tf, std::fmod(tf->LocalEuler().y + degrees, 360.0f));
}

void SetLocalRotX(SceneObject* tf, float degrees) {
    tf->SetLocalEuler(With(tf->LocalEuler(), kX, degrees));
}

void SetLocalRotY(SceneObject* tf, float degrees) {
    tf->SetLocalEuler(With(tf->LocalEuler(), kY, degrees));
}

void SetLocalRotZ(SceneObject* tf, float degrees) {
    tf->SetLocalEuler(With(tf->LocalEuler(), kZ, degrees));
}

void SyncGlobalPosAndFacing(SceneObject* source, const SceneObject* target) {
    source->SetPose(target->Position(), target->Rotation());
}

void SyncGlobal(SceneObject* source, const SceneObject* target, bool useLocalScale) {
    SyncGlobalPosAndFacing(source, target);
    if (useLocalScale) {
        source->SetLocalScale(target->LocalScale());
    } else {
        AglinScale(source, target);
    }
}

// Solves for the local scale that gives the target's world scale under this parent: a target at 6
// under a parent at 2 gives 3.
void AglinScale(SceneObject* tfObj, const SceneObject* tfTgt) {
    // Worked out in place: a trip through the target's parent would disable the object if that parent were hidden.
    const Vec3 inherited = tfObj->parent() ? tfObj->parent()->WorldScale() : Vec3(1);
    Vec3 scale = tfTgt->WorldScale();
    for (const Axis axis : {kX, kY, kZ}) {
        // No local scale can make up for a parent scaled to 0, and dividing would give infinity or
        // NaN, so that axis keeps the target's world value.
        if (inherited[axis] != 0) scale[axis] /= inherited[axis];
    }
    tfObj->SetLocalScale(scale);
}

void SyncLocal(SceneObject* source, const SceneObject* target) {
    source->SetLocalPose(target->LocalPosition(), target->LocalRotation());
    source->SetLocalScale(target->LocalScale());
}

void ResetLocal(SceneObject* tf) {
    tf->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    tf->SetLocalScale(1);
}

// A deep match under the first child wins over a shallow one under the second.
SceneObject* WalkUntilFind(SceneObject* tf, const ObjectTest& matches) {
    if (matches(*tf)) return tf;
    for (SceneObject* child : tf->children()) {
        if (SceneObject* found = WalkUntilFind(child, matches)) return found;
    }
    return nullptr;
}

SceneObject* WalkUntilFind(SceneObject* tf, std::string_view name) {
    return WalkUntilFind(tf, [name](const SceneObject& object) { return object.name == name; });
}

// Appends to `found` without clearing it, so the recursion, or several calls, can share one list.
void WalkUntilFindAll(SceneObject* tf, const ObjectTest& matches, std::vector<SceneObject*>& found,
                      bool searchChildIfMatch) {
    if (matches(*tf)) {
        found.push_back(tf);
        if (!searchChildIfMatch) return;
    }
    for (SceneObject* child : tf->children()) WalkUntilFindAll(child, matches, found, searchChildIfMatch);
}

std::vector<SceneObject*> Walk2FindAll(SceneObject* tf, const ObjectTest& matches, bool searchChildIfMatch) {
    std::vector<SceneObject*> found;
    WalkUntilFindAll(tf, matches, found, searchChildIfMatch);
    return found;
}

// The s != t test rules out the object itself, whatever IsInside says of it.
bool IsElder(const SceneObject* s, const SceneObject* t) {
    return t && s != t && s->IsInside(t);
}

void DestroyChildrens(SceneObject* tf) {
    // A copy, so that the loop does not depend on tf's own list staying unchanged while children
    // are destroyed.
    const std::vector<SceneObject*> children(tf->children().rbegin(), tf->children().rend());
    for (SceneObject* child : children) child->Destroy();
}

}  // namespace ZenkTransformExt

void ZenkObjectExtend::SetLayerIncludeChildren(SceneObject* obj, int layer) {
    obj->ForEach([layer](SceneObject& member) { member.layer = layer; });
}

}  // namespace quindle
