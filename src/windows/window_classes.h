// The window classes by name, so that the window table needs none of their headers.
#pragma once

#include "engine/core/frame_loop.h"
#include "toolkit/node.h"
#include "windows/window_args.h"

// Goes in a window's source file, with the types of its constructor's parameters:
// REGISTER_WINDOW(StaffUnlockWindow, BigInt, RidesInst&);
#define REGISTER_WINDOW(...) AT_STARTUP(::quindle::WindowClasses::Register<__VA_ARGS__>())

namespace quindle {

class WindowExtend;

class WindowClasses {
public:
    template <class Window, class... Parameters>
    static void Register() {
        Register(TypeName(typeid(Window)), [](const WindowArgs& values) -> WindowExtend* {
            if (values.size() != sizeof...(Parameters)) {
                throw ContentError("it takes {} arguments, not {}", sizeof...(Parameters), values.size());
            }
            return [&]<size_t... Index>(std::index_sequence<Index...>) {
                return ui::New<Window>(values[Index].template As<Parameters>()...);
            }
            (std::index_sequence_for<Parameters...>());
        });
    }

    // Throws ContentError when there is no such class or the values do not fit its constructor.
    static WindowExtend* Create(std::string_view name, const WindowArgs& values);

private:
    using Creator = WindowExtend* (*)(const WindowArgs&);

    static void Register(std::string name, Creator creator);
    static std::map<std::string, Creator, std::less<>>& creators();
};

}  // namespace quindle
