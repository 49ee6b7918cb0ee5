/*
 * Queues finger events as they arrive and applies them at the start of a frame, so that the
 * readable state holds still until the next one. BeginFrame clears the last frame's edges and
 * movement, then lets Apply work through the queue up to the first landing or lift. What remains
 * waits for later frames.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/core/time.h"

namespace quindle {
namespace {

enum class Action { Press, Move, Release };

struct FingerEvent {
    Action action;
    glm::vec2 position;
};

struct State {
    std::deque<FingerEvent> pending;
    bool escapePending = false;

    glm::vec2 position{0};
    glm::vec2 delta{0};
    bool touching = false;
    bool began = false;
    bool ended = false;
    bool escape = false;
} state;

void Apply(const FingerEvent& event) {
    if (event.action == Action::Release) {
        // A release without a touch is no lift, so touchEnded() stays false.
        state.ended = state.touching;
        state.touching = false;
        return;
    }
    // A second press during a touch counts as a move. A landing adds nothing to delta, or the jump
    // from the last lift would read as a drag.
    if (state.touching) {
        state.delta += event.position - state.position;
    } else if (event.action == Action::Press) {
        state.touching = state.began = true;
    } else {
        return;  // A mouse moves without touching; a finger does not.
    }
    state.position = event.position;
}

}  // namespace

bool Input::isTouching() {
    return state.touching && !Time::IsSuspended();
}
bool Input::touchBegan() {
    return state.began;
}
bool Input::touchEnded() {
    return state.ended;
}
glm::vec2 Input::position() {
    return state.position;
}
glm::vec2 Input::delta() {
    return state.delta;
}
bool Input::escapePressed() {
    return state.escape;
}
void Input::Press(glm::vec2 position) {
    state.pending.push_back({Action::Press, position});
}
void Input::MoveTo(glm::vec2 position) {
    state.pending.push_back({Action::Move, position});
}
void Input::Release() {
    state.pending.push_back({Action::Release, {}});
}
void Input::PressEscape() {
    state.escapePending = true;
}

void Input::BeginFrame() {
    state.escape = state.escapePending;
    state.escapePending = state.began = state.ended = false;
    state.delta = {0, 0};
    // Landing or lifting ends a frame's share of the events, so every reader sees each edge where it happened.
    while (!state.pending.empty() && !state.began && !state.ended) {
        // With a press, a move and a release queued, the first frame takes the press and the next
        // one both others.
        Apply(state.pending.front());
        state.pending.pop_front();
    }
}

}  // namespace quindle
