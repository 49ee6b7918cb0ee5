// The only commands that draw: a picture, and the measuring of frames.
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "drive/driver.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"

namespace quindle::drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Json Spread(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&samples](double share) {
        return std::round(samples[std::lround(share * (samples.size() - 1))] * 1000) / 1000;
    };
    return Json::Record({{"median", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

double ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

Json Shot(Arguments& arguments) {
    const std::string file = arguments.Rest();
    Renderer::DrawFrame();
    Display::Capture().SavePng(file);
    return Json::Record();
}
DRIVER_COMMAND("shot", Shot);

// The triangles and draw calls are those of the busiest frame.
Json Bench(Arguments& arguments) {
    const int frames = arguments.Count();
    arguments.End();
    Require(frames > 0, "expected at least one frame");

    std::vector<double> updates, wholes;
    DrawStats most;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        Step();
        updates.push_back(MillisecondsSince(start));
        const DrawStats stats = Renderer::DrawFrame();
        Display::Present();
        wholes.push_back(MillisecondsSince(start));
        most = {std::max(most.triangles, stats.triangles), std::max(most.drawCalls, stats.drawCalls)};
    }
    return Json::Record({{"update_ms", Spread(updates)},
                         {"frame_ms", Spread(wholes)},
                         {"triangles", most.triangles},
                         {"draw_calls", most.drawCalls},
                         {"rss_mb", ResidentMegabytes()}});
}
DRIVER_COMMAND("bench", Bench);

}  // namespace
}  // namespace quindle::drive
