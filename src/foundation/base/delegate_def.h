// The shared delegate types, named after their signatures. A single completion handler is an Action or a Callback.
#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace quindle {

class SceneObject;

inline namespace DelegateDef {
using calleeVoid = Delegate<void()>;
using calleeStr2Void = Delegate<void(const std::string& param)>;
using calleeInt2Void = Delegate<void(int param)>;
using calleeFloat2Void = Delegate<void(float param)>;
using calleeBool2Void = Delegate<void(bool param)>;
using calleeIntBool = Delegate<void(int i, bool b)>;
using calleeSceneObject2Void = Delegate<void(SceneObject* obj)>;
}  // namespace DelegateDef

}  // namespace quindle
