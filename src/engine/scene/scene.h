// The one scene that is playing: its objects, the loading of the next, and what the app tells every component.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

// A scene being loaded over several frames.
struct SceneLoad {
    // Rises to 0.9 while the scene is built, and to 1 when it has taken over.
    float progress = 0;
    // While false, the built scene waits at 0.9.
    bool mayTakeOver = true;
    bool isDone = false;
    // Done, with an error logged and the old scene still playing.
    bool failed = false;
    Delegate<void()> onDone;
};

namespace Scene {

// Replaces the scene with "scenes/" + name. Throws ContentError and changes nothing when it cannot be read.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadOverFrames(std::string name);
const std::string& Name();
// Moves the object to the root, where scene loads leave it alone.
void KeepAcrossLoads(SceneObject* object);

// Every object, active or not, oldest first.
const SceneObject::Store& Objects();
SceneObject* Find(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
// These walk the whole scene, inactive objects included: not for every frame.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const auto& object : Objects()) {
        if (T* found = object->Get<T>()) all.push_back(found);
    }
    return all;
}
template <class T>
T* FindFirst() {
    for (const auto& object : Objects()) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

// Each reaches every component that has started, also on a hidden object, so that none misses its chance to save.
void SendFocus(bool focused);
void SendPause(bool paused);
void SendQuit();

}  // namespace Scene
}  // namespace quindle
