#include "engine/platform/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace quindle::Desktop {
namespace {

// The letters of a line in the refusal's message box.
constexpr size_t kBoxColumns = 72;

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

// Letters, not bytes, of UTF-8.
size_t LetterCount(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; });
}

// The bytes of the first `letters` letters.
size_t BytesOf(std::string_view text, size_t letters) {
    size_t bytes = 0;
    for (size_t counted = 0; bytes < text.size(); ++bytes) {
        if ((static_cast<unsigned char>(text[bytes]) & 0xc0) != 0x80 && counted++ == letters) break;
    }
    return bytes;
}

// A word longer than a line, such as a path, is cut after its last slash that fits, or else where the line ends.
size_t CutOf(std::string_view word, size_t columns) {
    const size_t fits = BytesOf(word, columns);
    const size_t slash = word.substr(0, fits).rfind('/');
    return slash != std::string_view::npos && slash > 0 ? slash + 1 : fits;
}

}  // namespace

std::string WrapLines(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t lineLetters = 0;
    const auto startLine = [&] {
        if (lineLetters > 0) wrapped += '\n';
        lineLetters = 0;
    };
    const auto put = [&](std::string_view piece) {
        wrapped += piece;
        lineLetters += LetterCount(piece);
    };
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (LetterCount(word) > columns) {
            for (; LetterCount(word) > columns; word.remove_prefix(CutOf(word, columns))) {
                startLine();
                put(word.substr(0, CutOf(word, columns)));
            }
            startLine();
        } else if (lineLetters > 0 && lineLetters + 1 + LetterCount(word) > columns) {
            startLine();
        } else if (lineLetters > 0) {
            put(" ");
        }
        put(word);
    }
    return wrapped;
}

void ShowRefusal(const std::string& title, const std::string& sentence) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    // The box does not wrap its text, and a sentence with a path in it can be wider than the screen.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(sentence, kBoxColumns).c_str(), nullptr);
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
