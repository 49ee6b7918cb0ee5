/*
 * Reads the finger for every shown joystick once in the Input phase and turns its distance from a
 * trailing base into a direction. After Release a stick ignores the finger until a new landing,
 * while OnEnable lets it take one that is already down.
 */
#include "engine/input/joystick.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace quindle {
namespace {

std::vector<Joystick*> shown;

}  // namespace

REGISTER_COMPONENT(Joystick);
FRAME_STEP(Phase::Input, &Joystick::ReadFingerForAll);

void Joystick::OnEnable() {
    shown.push_back(this);
    _waitsForTouch = false;
}

void Joystick::OnDisable() {
    std::erase(shown, this);
    Release();
}

void Joystick::Release() {
    _isHeld = false;
    _waitsForTouch = true;
    _direction = {0, 0};
}

Joystick* Joystick::held() {
    const auto found = std::ranges::find_if(shown, [](const Joystick* stick) { return stick->_isHeld; });
    return found == shown.end() ? nullptr : *found;
}

float Joystick::radiusInPixels() const {
    return _radius * Display::width();
}

void Joystick::ReadFingerForAll() {
    for (Joystick* stick : shown) stick->ReadFinger();
}

void Joystick::ReadFinger() {
    if (!Input::isTouching()) return Release();
    if (_waitsForTouch && !Input::touchBegan()) return;
    _waitsForTouch = false;
    if (!std::exchange(_isHeld, true)) _base = Input::position();

    Vec2 pull = (Input::position() - _base) / radiusInPixels();
    if (glm::length(pull) > 1) {
        pull = glm::normalize(pull);
        // With a radius of 100 pixels and the finger 150 to the right, the base follows by 50.
        _base = Input::position() - pull * radiusInPixels();
    }
    // Pixels grow downwards, directions upwards.
    _direction = {pull.x, -pull.y};
}

}  // namespace quindle
