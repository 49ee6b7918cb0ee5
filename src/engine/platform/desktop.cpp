#include "engine/platform/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace quindle::Desktop {
namespace {

// The columns of a line in the refusal's message box: 72 Latin letters, or 36 Chinese ones.
constexpr size_t kBoxColumns = 72;

using Letters = std::pair<char32_t, char32_t>;

// Combining marks, which sit on the letter before them, and the spaces and joiners that have no width.
constexpr Letters kNoWidth[] = {
    {0x0300, 0x036f}, {0x0483, 0x0489}, {0x0591, 0x05bd}, {0x0610, 0x061a}, {0x064b, 0x065f}, {0x0e31, 0x0e31},
    {0x0e34, 0x0e3a}, {0x0e47, 0x0e4e}, {0x1ab0, 0x1aff}, {0x1dc0, 0x1dff}, {0x200b, 0x200f}, {0x20d0, 0x20ff},
    {0x3099, 0x309a}, {0xfe00, 0xfe0f}, {0xfe20, 0xfe2f}, {0xfeff, 0xfeff},
};
// The wide and fullwidth letters of East Asian scripts, which a font draws about twice as wide as a Latin letter.
constexpr Letters kDoubleWidth[] = {
    {0x1100, 0x115f}, {0x2e80, 0x303e},   {0x3041, 0x33ff},   {0x3400, 0x4dbf},   {0x4e00, 0x9fff},   {0xa000, 0xa4cf},
    {0xa960, 0xa97f}, {0xac00, 0xd7a3},   {0xf900, 0xfaff},   {0xfe10, 0xfe19},   {0xfe30, 0xfe6f},   {0xff00, 0xff60},
    {0xffe0, 0xffe6}, {0x1f300, 0x1f64f}, {0x1f900, 0x1f9ff}, {0x20000, 0x2fffd}, {0x30000, 0x3fffd},
};

size_t ColumnsOf(char32_t letter) {
    const auto isIn = [letter](const Letters& range) { return range.first <= letter && letter <= range.second; };
    if (std::ranges::any_of(kNoWidth, isIn)) return 0;
    return std::ranges::any_of(kDoubleWidth, isIn) ? 2 : 1;
}

// The UTF-8 letter that starts there, and its length in bytes. A byte that does not start one is a letter of its own.
std::pair<char32_t, size_t> LetterAt(std::string_view text, size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const auto length = static_cast<size_t>(std::countl_one(first));
    if (length < 2 || length > 4 || at + length > text.size()) return {first, 1};
    char32_t letter = first & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) return {first, 1};
        letter = letter << 6 | (next & 0x3f);
    }
    return {letter, length};
}

size_t ColumnCount(std::string_view text) {
    size_t columns = 0;
    for (size_t at = 0; at < text.size();) {
        const auto [letter, length] = LetterAt(text, at);
        columns += ColumnsOf(letter);
        at += length;
    }
    return columns;
}

// The bytes of the longest start of the text that fits in the columns, with at least one letter and the marks on it.
size_t BytesWithin(std::string_view text, size_t columns) {
    size_t bytes = 0;
    for (size_t used = 0; bytes < text.size();) {
        const auto [letter, length] = LetterAt(text, bytes);
        used += ColumnsOf(letter);
        if (used > columns && bytes > 0) break;
        bytes += length;
    }
    return bytes;
}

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

// A word longer than a line, such as a path, is cut after its last slash that fits, or else where the line ends.
size_t CutOf(std::string_view word, size_t columns) {
    const size_t fits = BytesWithin(word, columns);
    const size_t slash = word.substr(0, fits).rfind('/');
    return slash != std::string_view::npos && slash > 0 ? slash + 1 : fits;
}

}  // namespace

std::string WrapLines(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t lineColumns = 0;
    const auto startLine = [&] {
        if (lineColumns > 0) wrapped += '\n';
        lineColumns = 0;
    };
    const auto put = [&](std::string_view piece) {
        wrapped += piece;
        lineColumns += ColumnCount(piece);
    };
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (ColumnCount(word) > columns) {
            for (; ColumnCount(word) > columns; word.remove_prefix(CutOf(word, columns))) {
                startLine();
                put(word.substr(0, CutOf(word, columns)));
            }
            startLine();
        } else if (lineColumns > 0 && lineColumns + 1 + ColumnCount(word) > columns) {
            startLine();
        } else if (lineColumns > 0) {
            put(" ");
        }
        put(word);
    }
    return wrapped;
}

void ShowRefusal(const std::string& title, const std::string& sentence) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    // The box does not wrap its text, and a sentence with a path in it, above all one of Chinese or Japanese letters,
    // can be wider than the screen.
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
