// Builds layouts that are written in a test, on top of the game's shared package.
#pragma once

#include "engine/input/input.h"
#include "support/test_world.h"
#include "toolkit/binding.h"
#include "toolkit/layout/package_compiler.h"
#include "toolkit/stage.h"

namespace quindle::ui {

// Loads one file as the package "Test".
inline void LoadLayouts(const std::string& file, const std::string& bindings = "{}") {
    const PackageFiles files{{"package.json", R"({"id": "test", "bindings": )" + bindings + "}"}, {"a.json", file}};
    ASSERT_TRUE(Package::AddFromBytes(CompilePackage("Test", files, {}).Dump()));
}

// Puts a full-screen item with these members on the stage, which is 640 x 1137.8 units and 540 x 960 pixels.
inline Panel* ShowScreen(const std::string& members) {
    LoadLayouts(R"({"items": {"Screen": {"size": "screen", )" + members + "}}}");
    Panel* screen = Package::CreateObject("Test", "Screen");
    Stage::inst()->AddChild(screen);
    screen->FillParent();
    return screen;
}

inline void Swipe(Vec2 from, Vec2 to, int frames = 4) {
    Input::Press(from);
    RunFrames();
    for (int i = 1; i <= frames; ++i) {
        Input::MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        RunFrames();
    }
    Input::Release();
    RunFrames();
}

inline void Tap(Vec2 point) {
    Swipe(point, point, 0);
}

inline ::testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    return quindle::Near(Vec3(actual, 0), Vec3(expected, 0), 0.01f);
}

}  // namespace quindle::ui
