/*
 * Maps class names to functions that build windows; registrations fill the map and Create looks
 * names up in it.
 */
#include "windows/window_classes.h"

namespace quindle {

std::map<std::string, WindowClasses::Creator, std::less<>>& WindowClasses::creators() {
    // Made on first use, so it exists however early a class registers.
    static std::map<std::string, Creator, std::less<>> byName;
    return byName;
}

void WindowClasses::Register(std::string name, Creator creator) {
    creators()[std::move(name)] = creator;
}

WindowExtend* WindowClasses::Create(std::string_view name, const WindowArgs& values) {
    const auto found = creators().find(name);
    if (found == creators().end()) throw ContentError("there is no window class {}", name);
    return found->second(values);
}

}  // namespace quindle
