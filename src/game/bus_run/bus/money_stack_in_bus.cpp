/*
 * Keeps a shared list of stacks, which each joins on waking and leaves on destruction, so that the
 * static calls can reach them. A stack gathers its notes on waking and switches them on by index
 * over a tween. After that it is either knocked loose by a crash or emptied and destroyed by a
 * fetch.
 */
#include "game/bus_run/bus/money_stack_in_bus.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/motion/tween_traverser.h"
#include "game/bus_run/bus/bus_fittings.h"

namespace quindle {
namespace {

const Vec2 kShowUpSeconds(0.8f, 1.5f);

}  // namespace

REGISTER_COMPONENT(MoneyStackInBus);

std::vector<Ref<MoneyStackInBus>> MoneyStackInBus::_lstCache;

void MoneyStackInBus::OnBusCrash() {
    for (MoneyStackInBus* stack : _lstCache) {
        if (stack->object()->IsActive()) stack->OnCrash();
    }
}

std::vector<SceneObject*> MoneyStackInBus::FetchMoneyInBus() {
    std::vector<SceneObject*> notes;
    // Walks a copy of the list, because destroying a stack leads to OnDestroy, which erases it
    // from _lstCache.
    for (MoneyStackInBus* stack : std::vector(_lstCache)) {
        if (!stack->object()->IsActive()) continue;
        for (SceneObject* note : stack->_arrMoneys) {
            // The notes move up to the stack's own parent first, so they are no longer under the
            // stack when it is destroyed.
            note->SetParent(stack->object()->parent());
            notes.push_back(note);
        }
        stack->object()->Destroy();
    }
    // Turns the whole list round, stacks included: a1, a2 from one stack and b1, b2 from the next
    // come out as b2, b1, a2, a1.
    std::ranges::reverse(notes);
    return notes;
}

void MoneyStackInBus::OnWake() {
    _lstCache.emplace_back(this);
    object()->ForEach([this](SceneObject& each) {
        if (&each != object()) _arrMoneys.emplace_back(&each);
    });
    std::ranges::stable_sort(_arrMoneys, {}, [](SceneObject* note) { return note->Position().y; });
}

void MoneyStackInBus::OnDestroy() {
    std::erase(_lstCache, this);
}

void MoneyStackInBus::ShowUp() {
    if (_arrMoneys.empty()) return;
    // The tween runs over indices, so it ends at size - 1: ten notes give 0 to 9. An empty stack
    // has returned above, as its last index would be -1.
    TweenTraverser::To(0, static_cast<int>(_arrMoneys.size()) - 1, Random::Range(kShowUpSeconds.x, kShowUpSeconds.y),
                       {this, &MoneyStackInBus::OnShowTick}, Ease::OutQuad, false);
}

void MoneyStackInBus::OnShowTick(int idx) {
    _arrMoneys[idx]->SetActive(true);
}

void MoneyStackInBus::OnCrash() {
    DetachButDieWithParent(*object());
    // Colliders come on before the bodies are let go, so no body is loose while its collider is
    // still off.
    for (Collider* collider : object()->GetAllInChildren<Collider>()) collider->SetEnabled(true);
    for (RigidBody* body : object()->GetAllInChildren<RigidBody>()) body->SetKinematic(false);
}

}  // namespace quindle
