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

constexpr double kHitchMilliseconds = 33;

// The processor time of this thread: unlike the clock on the wall, it hardly depends on what else the machine does.
double ThreadMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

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

// Draws and measures every frame that runs while it lives.
class FrameMeter {
public:
    FrameMeter() {
        WrapFrames([this] { RunFrame(); });
    }
    FrameMeter(const FrameMeter&) = delete;
    ~FrameMeter() { WrapFrames(nullptr); }

    bool hasFrames() const { return !_wholes.empty(); }

    // The triangles and draw calls are those of the busiest frame.
    Json Report() const {
        return Json::Record({{"update_ms", Spread(_updates)},
                             {"update_work_ms", Spread(_updateWork)},
                             {"frame_ms", Spread(_wholes)},
                             {"main_thread_ms", Spread(_mainThread)},
                             {"hitches", _hitches},
                             {"triangles", _most.triangles},
                             {"draw_calls", _most.drawCalls},
                             {"rss_mb", ResidentMegabytes()}});
    }

private:
    void RunFrame() {
        const Clock::time_point start = Clock::now();
        const double workBefore = ThreadMilliseconds();
        FrameLoop::Step();
        _updates.push_back(MillisecondsSince(start));
        const double updateWork = ThreadMilliseconds() - workBefore;
        _updateWork.push_back(updateWork);
        const DrawStats stats = Renderer::DrawFrame();
        Display::Present();
        _wholes.push_back(MillisecondsSince(start));
        _mainThread.push_back(ThreadMilliseconds() - workBefore);
        _most = {std::max(_most.triangles, stats.triangles), std::max(_most.drawCalls, stats.drawCalls)};
        if (_mainThread.back() < kHitchMilliseconds) return;
        _hitches.Push(Json::Record({{"frame", Time::FrameCount()},
                                    {"ms", std::lround(_mainThread.back())},
                                    {"update_ms", std::lround(updateWork)},
                                    {"windows", State()["windows"]}}));
    }

    // The update's processor time stays near its time on an idle machine when the machine is busy.
    std::vector<double> _updates, _updateWork, _wholes, _mainThread;
    Json _hitches = Json::Array();
    DrawStats _most;
};

// Measures a number of frames, or those of another command: "bench play level".
Json Bench(Arguments& arguments) {
    const std::string what = arguments.Rest();
    Require(!what.starts_with("bench"), "that is being measured already");
    Require(what != "0", "expected at least one frame");
    FrameMeter meter;
    const Json answer = Execute(std::isalpha(static_cast<unsigned char>(what[0])) ? what : "step " + what);
    return answer.Has("error") || !meter.hasFrames() ? answer : meter.Report();
}
DRIVER_COMMAND("bench", Bench);

}  // namespace
}  // namespace quindle::drive
