// The game in a desktop window, where the mouse is the finger.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_device.h"
#include "engine/core/content_error.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/platform/desktop.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

using namespace quindle;

namespace {

constexpr const char* kTitle = "Bus Quindle";

void RunUntilClosed() {
    double lastFrame = Time::Real();
    double nextFrame = lastFrame;
    while (Desktop::PumpEvents(Application::SetFocus)) {
        const double now = Time::Real();
        FrameLoop::Step(static_cast<float>(now - std::exchange(lastFrame, now)));
        if (!Desktop::IsMinimised()) {
            Renderer::DrawFrame();
            Display::Present();
        }
        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + 1.0 / FrameLoop::targetFrameRate, Time::Real());
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - Time::Real()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder, size = "540x960", scene;
    CLI::App options("Bus Quindle: fly a bus full of tourists to your island, and build them a park.");
    options.set_version_flag("--version", fmt::format("{} {}", kTitle, QUINDLE_VERSION));
    options.add_option("--data-dir", dataFolder, "The folder of the save, if not the usual one");
    options.add_option("--size", size, "The window's size")->capture_default_str();
    options.add_option("--scene", scene, "Plays this scene of the content in place of the game, to look at it");
    CLI11_PARSE(options, argc, argv);

    try {
        const Vec2i points = Application::ParseSize(size);
        Application::Open({}, dataFolder.empty() ? Desktop::DefaultDataFolder() : dataFolder);
        // Checked before the window opens, so that a mistyped name is all that is said.
        if (!scene.empty() && !Assets::Exists(fmt::format("scenes/{}", scene))) {
            throw ContentError("The game has no scene called \"{}\".", scene);
        }
        Display::OpenWindow(kTitle, points.x, points.y);
        SoundDevice::Open();
        Random::Seed(std::random_device()());
        if (scene.empty()) {
            Application::Boot();
        } else {
            Scene::Load(scene);
        }
    } catch (const std::exception& refusal) {
        // Started from the desktop, the game would otherwise seem to do nothing at all.
        std::cerr << refusal.what() << '\n';
        // An empty window behind the box would look like the game.
        Display::Close();
        Desktop::ShowRefusal(kTitle, refusal.what());
        Application::Exit(false);
    }

    const bool played = Guarded("The game", RunUntilClosed);
    const bool saved = Application::Quit();
    SoundDevice::Close();
    Display::Close();
    Application::Exit(played && saved);
}
