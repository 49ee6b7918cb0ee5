#include "windows/window_classes.h"

#include "engine/core/static_state.h"

namespace quindle {

namespace {

std::map<std::string, WindowClasses::Creator, std::less<>>& creators() {
    static std::map<std::string, WindowClasses::Creator, std::less<>> byName;
    return byName;
}

// The classes that start-up registered, taken at the first reset; later resets go back to them.
RESET_STATIC(Services, [] {
    static const auto atLaunch = creators();
    creators() = atLaunch;
});

}  // namespace

void WindowClasses::Register(std::string name, Creator creator) {
    creators()[std::move(name)] = creator;
}

WindowExtend* WindowClasses::Create(std::string_view name, const WindowArgs& values) {
    const auto found = creators().find(name);
    if (found == creators().end()) throw ContentError("there is no window class {}", name);
    return found->second(values);
}

}  // namespace quindle
