// The engine under a full load: 100 people walking among 1,000 props, at 540 x 960. The budget for a frame is 1 ms of
// updating, and 22 ms in all with software OpenGL.
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/files.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/salvage.h"
#include "support/crafted_saves.h"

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

// A save far larger than the game's, with a page in its middle zeroed, and with its header damaged too: the salvage
// reads every page in one pass, within 500 ms.
void SalvageOfAHugeSave(benchmark::State& state) {
    constexpr int kRows = 200'000;
    constexpr size_t kPageSize = 4096;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quindle-salvage-benchmark.db";
    std::filesystem::remove(file);
    {
        PrefTable values;
        PrefKeys keys;
        for (int row = 0; row < kRows; ++row) {
            const std::string key = fmt::format("key_{:06}", row);
            values.emplace(key, fmt::format("value of {}", key));
            keys.insert(key);
        }
        PrefsDatabase(file).Write(values, keys);
    }
    std::string bytes = ReadFile(file).value();
    bytes.replace(bytes.size() / kPageSize / 2 * kPageSize, kPageSize, std::string(kPageSize, '\0'));
    // The page size, as one flipped bit leaves it.
    if (state.range(0) == 1) bytes[16] ^= 0x02;
    WriteFile(file, bytes);
    SalvagedPrefs salvaged;
    for (auto _ : state) salvaged = SalvageSaveFile(file, file.string() + "-wal", {});
    state.counters["kept"] = static_cast<double>(salvaged.values.size());
    state.counters["lost"] = salvaged.lost;
    state.counters["partial"] = salvaged.isPartial;
    std::filesystem::remove(file);
}
BENCHMARK(SalvageOfAHugeSave)
    ->ArgName("header_damaged")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Saves that no writer would make: many cell pointers to one cell, many rows of one rowid, many rows of one name. The
// salvage of each keeps the launch within about two seconds of a sound save's.
constexpr std::pair<const char*, CraftedSave (*)()> kCraftedSaves[] = {
    {"ManyPointersToOneCell", &ManyPointersToOneCell},
    {"ManyRowsOfOneRowid", &ManyRowsOfOneRowid},
    {"ManyRowsOfOneName", &ManyRowsOfOneName},
};

void SalvageOfACraftedSave(benchmark::State& state) {
    const auto& [name, make] = kCraftedSaves[state.range(0)];
    state.SetLabel(name);
    const CraftedSave save = make();
    SalvagedPrefs salvaged;
    for (auto _ : state) salvaged = SalvageSave(save.bytes, "", {});
    state.counters["file_KB"] = static_cast<double>(save.bytes.size()) / 1024;
    state.counters["kept"] = static_cast<double>(salvaged.values.size());
    state.counters["lost"] = salvaged.lost;
}
BENCHMARK(SalvageOfACraftedSave)
    ->ArgName("save")
    ->DenseRange(0, std::size(kCraftedSaves) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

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
