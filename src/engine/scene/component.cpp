/*
 * Keeps the table of component types by name and moves each component through its life. Wake,
 * SetEnabled and RunDestroyStep change one flag each and leave it to RefreshRunning to compare the
 * flags with _running and call OnEnable or OnDisable on a change.
 */
#include "engine/scene/component.h"

#include "engine/scene/schedule.h"

namespace quindle {
namespace {

// A local static, because types register during startup, when a global table might not be
// constructed yet.
auto& Types() {
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
    // The first type keeps the name; registering the same one again is harmless. The table points
    // into `type`, which must therefore outlive it.
    if (Types().emplace(type.name, &type).first->second != &type) Log::Error("Two components are called {}", type.name);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Wake() {
    if (_awake || _destroying) return;
    _awake = true;
    Guarded(_type->name, [this] { OnWake(); });
}

void Component::RefreshRunning() {
    const bool running = _enabled && _awake && !_destroying && _object->_active;
    if (running == _running) return;
    // Set before the hook, so that a hook that calls SetEnabled finds the new state and is not run
    // twice.
    _running = running;
    if (running) {
        Schedule::Add(*this);
        Guarded(_type->name, [this] { OnEnable(); });
    } else {
        Schedule::Remove(*this);
        Guarded(_type->name, [this] { OnDisable(); });
    }
}

void Component::RunDestroyStep() {
    // Being marked as destroyed makes RefreshRunning stop the component, so OnDisable comes before
    // OnDestroy.
    if (std::exchange(_destroying, true)) return;
    RefreshRunning();
    if (_awake) Guarded(_type->name, [this] { OnDestroy(); });
}

}  // namespace quindle
