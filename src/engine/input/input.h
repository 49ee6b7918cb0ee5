// The one finger on the screen, and the back key. The window (or the driver) feeds it at any time; the UI and the game
// both read it, and see the same state for a whole frame. Positions are pixels from the picture's top left corner.
#pragma once

#include <glm/vec2.hpp>

namespace quindle {

class Input {
public:
    // True from the frame in which the finger lands until the frame before it lifts. Never while the game is
    // suspended: the finger then belongs to whatever covers it.
    static bool isTouching();
    static bool touchBegan();
    static bool touchEnded();
    // Where the finger is, or where it lifted.
    static glm::vec2 position();
    // How far the held finger moved since the last frame.
    static glm::vec2 delta();
    static bool escapePressed();

    // Feeding. A tap shorter than a frame still gets a frame down and a frame up.
    static void Press(glm::vec2 position);
    static void MoveTo(glm::vec2 position);
    static void Release();
    static void PressEscape();

    // Called by the frame loop before anything reads the finger.
    static void BeginFrame();
};

}  // namespace quindle
