// The engine under a full load: 100 people walking among 1,000 props, at 540 x 960. The budget for a frame is 1 ms of
// updating, and 22 ms in all with software OpenGL.
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/files.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace quindle {
namespace {

// Long enough for the walkable mesh to be built and for everybody to be under way.
constexpr int kWarmUpFrames = 90;

// The figures are posed too, which otherwise only drawing asks for.
void Update(benchmark::State& state) {
    for (auto _ : state) {
        FrameLoop::Step();
        Animator::ApplyAllPoses();
    }
}
BENCHMARK(Update)->Unit(benchmark::kMillisecond)->UseRealTime();

DrawStats StepAndDraw() {
    FrameLoop::Step();
    const DrawStats stats = Renderer::DrawFrame();
    Display::Present();
    return stats;
}

void WholeFrame(benchmark::State& state) {
    // The first frame compiles the shaders.
    DrawStats stats = StepAndDraw();
    for (auto _ : state) stats = StepAndDraw();
    state.counters["triangles"] = stats.triangles;
    state.counters["draw_calls"] = stats.drawCalls;
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quindle

int main(int argc, char** argv) {
    using namespace quindle;
    benchmark::Initialize(&argc, argv);
    const bool finished = Guarded("The benchmark", [] {
        Time::UseVirtualClock(0);
        Assets::Open(ProgramFolder() / "assets");
        Scene::Load("Throng");
        for (int frame = 0; frame < kWarmUpFrames; ++frame) FrameLoop::Step();
        benchmark::RunSpecifiedBenchmarks();
    });
    Display::Close();
    return finished && Log::ErrorCount() == 0 ? 0 : 1;
}
