#include "engine/platform/desktop.h"

#include <SDL.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace quindle::Desktop {
namespace {

bool isMinimised = false;

void FollowWindowEvent(const SDL_WindowEvent& event, void (*onFocus)(bool)) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) onFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) onFocus(false);
    isMinimised = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID)) & SDL_WINDOW_MINIMIZED;
}

void FollowButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        Input::Press(Display::WindowToPicture(Vec2(event.x, event.y)));
    } else {
        Input::Release();
    }
}

}  // namespace

void ShowRefusal(const std::string& title, const std::string& sentence) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

bool PumpEvents(void (*onFocus)(bool)) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                FollowWindowEvent(event.window, onFocus);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                FollowButton(event.button);
                break;
            case SDL_MOUSEMOTION:
                Input::MoveTo(Display::WindowToPicture(Vec2(event.motion.x, event.motion.y)));
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PressEscape();
                break;
        }
    }
    Display::FollowWindow();
    return true;
}

bool IsMinimised() {
    return isMinimised;
}

std::string DefaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "BusQuindle"), &SDL_free);
    if (!path) throw std::runtime_error("There is no folder for the save; name one with --data-dir.");
    return path.get();
}

}  // namespace quindle::Desktop
