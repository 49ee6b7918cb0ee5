// Shortcuts on scene objects, none of which may be null. The namespaces are inline: ResetLocal(obj) is enough.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "foundation/base/vector_extensions.h"

namespace quindle {

inline namespace ZenkTransformExt {

void SetX(SceneObject* tf, float x);
void SetZ(SceneObject* tf, float z);
void AddY(SceneObject* tf, float y);
void SetLocalX(SceneObject* tf, float x);
void SetLocalY(SceneObject* tf, float y);
void SetLocalZ(SceneObject* tf, float z);
void SetLocalScaleY(SceneObject* tf, float y);
// These four work on the local Euler angles.
void AddRotY(SceneObject* tf, float degrees);
void SetLocalRotX(SceneObject* tf, float degrees);
void SetLocalRotY(SceneObject* tf, float degrees);
void SetLocalRotZ(SceneObject* tf, float degrees);

// In each of these the first object takes over from the second.
void SyncGlobalPosAndFacing(SceneObject* source, const SceneObject* target);
// Also the scale: the target's local one, or else its world one.
void SyncGlobal(SceneObject* source, const SceneObject* target, bool useLocalScale);
void AglinScale(SceneObject* tfObj, const SceneObject* tfTgt);
void SyncLocal(SceneObject* source, const SceneObject* target);
void ResetLocal(SceneObject* tf);

// Depth-first searches that begin with the object itself.
using ObjectTest = std::function<bool(const SceneObject&)>;
SceneObject* WalkUntilFind(SceneObject* tf, const ObjectTest& matches);
SceneObject* WalkUntilFind(SceneObject* tf, std::string_view name);
void WalkUntilFindAll(SceneObject* tf, const ObjectTest& matches, std::vector<SceneObject*>& found,
                      bool searchChildIfMatch);
template <class Test>
SceneObject* Walk2Find(SceneObject* tf, const Test& nameOrTest) {
    return WalkUntilFind(tf, nameOrTest);
}
std::vector<SceneObject*> Walk2FindAll(SceneObject* tf, const ObjectTest& matches, bool searchChildIfMatch);

// Whether t is a proper ancestor of s; false for a null t.
bool IsElder(const SceneObject* s, const SceneObject* t);
inline bool CheckElder(const SceneObject* s, const SceneObject* t) {
    return IsElder(s, t);
}

// Last child first. The engine has one way of destroying, so the two are the same.
void DestroyChildrens(SceneObject* tf);
inline void DestroyChildrensImmediate(SceneObject* tf) {
    DestroyChildrens(tf);
}

}  // namespace ZenkTransformExt

inline namespace ZenkObjectExtend {
void SetLayerIncludeChildren(SceneObject* obj, int layer);
}  // namespace ZenkObjectExtend

}  // namespace quindle
