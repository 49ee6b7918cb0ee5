/*
 * Puts a test process into a known state, then builds objects, steps frames, swaps resources and
 * watches the log. Simulated seconds turn into whole FrameLoop steps, so time in a test moves by
 * frames. The two helper classes undo in their destructors what their constructors set up.
 */
#include "support/test_world.h"

#include "engine/assets/asset_pack.h"
#include "engine/assets/assets.h"
#include "engine/assets/files.h"

namespace quindle {

void PrepareTestProcess() {
    constexpr double kNoonOnNewYear2026 = 1767268800;
    Time::UseVirtualClock(kNoonOnNewYear2026);
    if (std::filesystem::exists(ProgramFolder() / "assets")) Assets::Open(ProgramFolder() / "assets");
}

SceneObject* Spawn(std::string_view json) {
    return Template(Json::Parse(json)).Instantiate();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::Step();
}

void RunSeconds(float seconds) {
    // Rounds to the nearest whole frame, so a span shorter than half a frame runs none.
    RunFrames(static_cast<int>(std::round(seconds / Time::kDefaultDelta)));
}

void UseContent(const FileSet& files) {
    Assets::UseBuiltIn(Archive::Pack(files));
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ToJson(actual).Dump() << " is not near " << ToJson(expected).Dump();
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the unique name over the six X's, so the pattern must be a string it can
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "quindle-test-XXXXXX";
    _path = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all does not throw a filesystem error, which would end the process
    // if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    Log::SetListener([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetListener(nullptr);
}

int LogCapture::Count(std::string_view part) const {
    return std::ranges::count_if(lines, [part](const std::string& line) { return line.find(part) != line.npos; });
}

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

}  // namespace quindle
