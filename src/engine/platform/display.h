// Where the game's picture goes: a desktop window, or a hidden buffer when no window was opened. The picture is always
// portrait; a wider window shows it centred. Without a window no graphics context exists until a frame is drawn.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace quindle {

// Its message is one sentence for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Display {
public:
    // The size is in window points; a small desktop gets a smaller window. Throws DisplayError.
    static void OpenWindow(const std::string& title, int width, int height);
    // The picture's size when there is no window. It starts as 540 x 960.
    static void SetOffscreenSize(int width, int height);
    // Picks up the window's present size. Call once a frame, after its events.
    static void FollowWindow();
    static void Close();

    // The picture's size in pixels.
    static int width();
    static int height();
    static Vec2 size();
    // Dots to an inch; none without a window, or when the system does not say.
    static std::optional<float> dpi();
    // From a mouse position in window points to picture pixels, both from the top left.
    static Vec2 WindowToPicture(Vec2 point);

    // Smooth edges are on with a real graphics card and off with software drawing, unless this decides.
    static void SetMultisampling(bool on);

    // Sends the following draws to the picture, creating the context if need be. Throws DisplayError.
    static void BeginPicture();
    // Shows the picture in the window. Without one, waits until it is completely drawn.
    static void Present();
    // The picture last drawn.
    static Image Capture();
    static bool hasContext();
    static bool drawsInSoftware();
};

}  // namespace quindle
