/*
 * Owns the SDL window, the OpenGL ES context and the framebuffer that a frame is drawn into, all
 * held in one State. A frame runs from FollowWindow(), which measures the window, through
 * BeginPicture(), which binds the picture's buffer, to Present(), which copies it to the window
 * between side bars. Without a window, BeginPicture() creates a hidden context on first use and
 * Present() only waits. Present() and Capture() both go through ReadFromPicture(), which merges
 * multisampled pixels first.
 */
#include "engine/platform/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/platform/muted_libraries.h"

namespace quindle {
namespace {

// No full stop here: Fail() and the last words of MutedLibraries each add their own.
constexpr std::string_view kNoGraphics = "The game needs OpenGL ES 3, which this computer does not offer";
// Width over height. A window wider than this gets side bars.
constexpr float kWidestPicture = 9.0f / 16;
constexpr float kMostOfTheDesktop = 0.92f;
const Vec2i kSmallestWindow{180, 320};
constexpr int kSamples = 4;
constexpr unsigned kMostSoftwareThreads = 8;
const Vec3 kSideBars{0.08f, 0.13f, 0.22f};

// A framebuffer with its own storage.
struct Buffer {
    // Leaves the framebuffer bound for drawing and reading even when the storage already fits,
    // which BeginPicture() relies on. Storage is made anew only when the size or the sample count
    // changes.
    void Allocate(Vec2i wanted, int wantedSamples, bool withDepth) {
        if (!framebuffer) glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (size == wanted && samples == wantedSamples) return;
        size = wanted;
        samples = wantedSamples;
        Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        if (withDepth) Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    void Attach(GLuint& storage, GLenum format, GLenum attachment) const {
        if (!storage) glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        // Zero samples give ordinary single-sampled storage, which can be read directly.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }

    GLuint framebuffer = 0, color = 0, depth = 0;
    Vec2i size{0};
    int samples = 0;
};

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool visible = false;
    bool softwareDrawing = false;
    // Empty until SetMultisampling() is called; until then the kind of renderer decides.
    std::optional<bool> multisampling;
    Vec2i size{540, 960};
    // Width in pixels of the bar to the left of the picture.
    int leftBar = 0;
    float pixelsPerPoint = 1;
    Buffer picture;
    Buffer resolved;
} state;

// Adds SDL's latest error in brackets, so call it before another SDL call can replace that text.
[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({}).", what, SDL_GetError()));
}

// The software rasteriser starts a thread for every core. On a picture of this size more than eight of them cost
// more processor time in waiting for one another than they save, and take cores from the game's own thread. Whoever
// starts the game may still choose.
void LimitSoftwareThreads() {
    // hardware_concurrency() may return 0 when the count is unknown, which becomes 1 here; 16
    // cores become 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostSoftwareThreads);
    // The final 0 keeps a value that is already in the environment.
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

void CreateContext(const std::string& title, Vec2i size, Uint32 flags) {
    LimitSoftwareThreads();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    state.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | flags);
    if (!state.window) Fail(kNoGraphics);
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) Fail(kNoGraphics);

    // Null when no usable context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) Fail(kNoGraphics);
    const auto named = [&](std::string_view part) { return std::string_view(name).find(part) != std::string::npos; };
    state.softwareDrawing = named("llvmpipe") || named("softpipe") || named("SwiftShader");
}

void CreateOffscreenContext() {
    // Signals stay with the program: nobody reads SDL's events in a run without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Drawing without a display is not available");
    // The window's own size does not matter, because the picture has a framebuffer of its own.
    CreateContext("", {16, 16}, SDL_WINDOW_HIDDEN);
}

// Makes the finished picture the framebuffer that is read from.
void ReadFromPicture() {
    // OpenGL ES 3 cannot run glReadPixels on a multisampled framebuffer, nor blit from one to a
    // shifted rectangle as Present() does. The samples are therefore merged at the same position
    // first.
    if (state.picture.samples > 0) {
        const Vec2i size = state.picture.size;
        // This binds the resolved buffer for drawing too, and it stays the draw target afterwards.
        // Present() has to bind the window's framebuffer itself.
        state.resolved.Allocate(size, 0, false);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, state.picture.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, (state.picture.samples > 0 ? state.resolved : state.picture).framebuffer);
}

}  // namespace

void Display::OpenWindow(const std::string& title, int width, int height) {
    const MutedLibraries muted(kNoGraphics);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("The game cannot reach a display");
    // With no display SDL falls back to one that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw DisplayError("The game needs a display to open its window on, and found none.");
    }
    Vec2 size(width, height);
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < height) {
        // Both sides shrink alike: 540 x 960 on a desktop with 800 usable rows becomes 414 x 736.
        size *= desktop.h * kMostOfTheDesktop / size.y;
    }
    CreateContext(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state.window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Must come before FollowWindow(), which does nothing while this is false.
    state.visible = true;
    FollowWindow();
}

void Display::SetOffscreenSize(int width, int height) {
    // At least one pixel each way, so that the framebuffer has storage and the aspect can be
    // divided out.
    state.size = glm::max(Vec2i(width, height), 1);
}

void Display::FollowWindow() {
    if (!state.visible) return;
    Vec2i pixels, points;
    SDL_GL_GetDrawableSize(state.window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(state.window, &points.x, &points.y);
    // A window without area keeps the last good measurements, and the division below never meets a
    // zero.
    if (pixels.x <= 0 || pixels.y <= 0 || points.y <= 0) return;
    // A drawable of 1920 x 1080 gives a picture 608 wide (607.5 rounded up) and a left bar of 656.
    // One of 500 x 1080 is filled completely, with no bar.
    state.size = {std::min(pixels.x, static_cast<int>(std::ceil(pixels.y * kWidestPicture))), pixels.y};
    state.leftBar = (pixels.x - state.size.x) / 2;
    state.pixelsPerPoint = static_cast<float>(pixels.y) / points.y;
}

// The context goes before its window. Resetting the whole state also forgets the buffer names,
// which mean nothing in a later context, and brings back the default size and multisampling.
void Display::Close() {
    if (!state.window) return;
    if (state.context) SDL_GL_DeleteContext(state.context);
    SDL_DestroyWindow(state.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state = {};
}

int Display::width() {
    return state.size.x;
}

int Display::height() {
    return state.size.y;
}

Vec2 Display::size() {
    return state.size;
}

std::optional<float> Display::dpi() {
    float dots = 0;
    if (state.window) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state.window), &dots, nullptr, nullptr);
    return dots > 0 ? std::optional(dots) : std::nullopt;
}

Vec2 Display::WindowToPicture(Vec2 point) {
    // With 2 pixels to a point and a left bar of 656, the point (400, 100) becomes (144, 200).
    // Points over the left bar come out with a negative x.
    return point * state.pixelsPerPoint - Vec2(state.leftBar, 0);
}

// Takes effect at the next BeginPicture(), whose Allocate() notices the changed sample count.
void Display::SetMultisampling(bool on) {
    state.multisampling = on;
}

void Display::BeginPicture() {
    if (!state.context) CreateOffscreenContext();
    state.picture.Allocate(state.size, state.multisampling.value_or(!state.softwareDrawing) ? kSamples : 0, true);
    glViewport(0, 0, state.size.x, state.size.y);
}

void Display::Present() {
    if (!state.context) return;
    if (!state.visible) {
        glFinish();
        return;
    }
    // Taken from the buffer, since state.size may have changed after the picture was begun.
    const Vec2i size = state.picture.size;
    ReadFromPicture();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(kSideBars.r, kSideBars.g, kSideBars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size.x, size.y, state.leftBar, 0, state.leftBar + size.x, size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    SDL_GL_SwapWindow(state.window);
}

Image Display::Capture() {
    if (!state.picture.framebuffer) throw DisplayError("No picture has been drawn yet.");
    Image image(state.picture.size.x, state.picture.size.y);
    ReadFromPicture();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, while row 0 of an Image is the top. Swapping half the
    // rows turns it over; with an odd height the middle row stays where it is.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    }
    // The picture's alpha channel is the renderer's scratch space.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

bool Display::drawsInSoftware() {
    return state.softwareDrawing;
}

bool Display::hasContext() {
    return state.context != nullptr;
}

}  // namespace quindle
