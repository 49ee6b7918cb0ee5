// Draws models, templates and scenes straight from content/ into one contact sheet (docs/models.md).
#include <CLI/CLI.hpp>

#include "cook/kitchen.h"
#include "engine/platform/display.h"
#include "view/captions.h"
#include "view/studio.h"

namespace quindle::view {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestPicture = 800;
constexpr int kSmallestPicture = 200;

// What the command line asks for, with the defaults for what it leaves out. An empty size lets
// PictureSize choose.
struct Request {
    std::vector<std::string> paths;
    std::string output = "view.png";
    std::string content = QUINDLE_CONTENT_FOLDER;
    std::vector<float> headings{35};
    std::vector<int> size;
    bool together = false;
    StudioSettings studio;
};

using Exhibit = std::vector<std::string>;

// Groups the names into pictures. A path that exists stands for itself, any other is taken as a
// prefix. One exact path and a prefix matching three names make four exhibits, or a single one of
// four names when together is set.
std::vector<Exhibit> Exhibits(const Request& request) {
    std::vector<Exhibit> exhibits;
    for (const std::string& path : request.paths) {
        const Exhibit found = Assets::Exists(path) ? Exhibit{path} : Assets::List(path);
        // This is thrown before DrawSheet begins to draw, so one unknown path means no sheet at
        // all, unlike an exhibit that fails in Show.
        if (found.empty()) throw ContentError("nothing is called \"{}\", or begins so", path);
        for (const std::string& name : found) {
            if (exhibits.empty() || !request.together) exhibits.emplace_back();
            exhibits.back().push_back(name);
        }
    }
    return exhibits;
}

// Without a size or a camera position, pictures are square and shrink as their count grows. Six
// give ceil(sqrt(7.8)) = 3 columns and 1600 / 3 = 533 pixels. A hundred would give 133, which is
// raised to 200.
Vec2i PictureSize(const Request& request, int count) {
    if (!request.size.empty()) return {request.size[0], request.size[1]};
    // This has to be read before DrawSheet sets the offscreen size.
    if (request.studio.from) return {Display::width(), Display::height()};
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.3f)));
    return Vec2i(std::clamp(kSheetWidth / columns, kSmallestPicture, kLargestPicture));
}

// Returns false if Serve did or if an exhibit couldn't be shown, though the sheet is still written
// in both cases.
bool DrawSheet(const Request& request) {
    bool allWell = cook::Kitchen(request.content, QUINDLE_COOK_CACHE).Serve();
    const std::vector<Exhibit> exhibits = Exhibits(request);
    const int count = static_cast<int>(exhibits.size() * request.headings.size());
    const Vec2i size = PictureSize(request, count);
    // A picture wider than the sheet would give no columns, hence the lower limit of 1. With 3
    // columns, five pictures take (5 + 2) / 3 = 2 rows.
    const int columns = std::clamp(kSheetWidth / size.x, 1, count);
    Image sheet(size.x * columns, size.y * ((count + columns - 1) / columns), Color32());
    Display::SetOffscreenSize(size.x, size.y);
    Display::SetMultisampling(true);

    Studio studio(request.studio);
    int place = 0;
    for (const Exhibit& exhibit : exhibits) {
        try {
            studio.Show(exhibit);
        } catch (const ContentError& error) {
            Log::Error("{}: {}", exhibit.front(), error.what());
            allWell = false;
            // The place isn't advanced, so the next exhibit moves up and the cells left over are
            // at the end of the sheet.
            continue;
        }
        for (const float heading : request.headings) {
            const DrawStats stats = studio.Shoot(heading);
            const std::string& path = exhibit.front();
            fmt::print("{}: {} triangles, {} draws, {:.2f} x {:.2f} x {:.2f} m\n", path, stats.triangles,
                       stats.drawCalls, studio.size().x, studio.size().y, studio.size().z);
            // The picture has to be taken before the next Shoot draws another.
            Image picture = Display::Capture();
            // The caption leaves the folders out. For a path without a slash, rfind gives npos,
            // and adding 1 wraps to 0, which keeps the whole name.
            WriteCaption(picture, fmt::format("{}  {}", path.substr(path.rfind('/') + 1), stats.triangles));
            // Cells fill row by row: with 3 columns, place 4 is column 1 of row 1, counting from
            // 0.
            sheet.Paste(picture, place % columns * size.x, place / columns * size.y);
            ++place;
        }
    }
    sheet.SavePng(request.output);
    return allWell;
}

// The callback writes through the reference during parsing, so the point must outlive that.
// Without the option it stays empty, which the studio takes as not given.
void AddPoint(CLI::App& options, const std::string& name, std::optional<Vec3>& point, const std::string& help) {
    const auto store = [&point](const std::array<float, 3>& xyz) { point = Vec3(xyz[0], xyz[1], xyz[2]); };
    options.add_option_function<std::array<float, 3>>(name, store, help)->delimiter(',');
}

}  // namespace
}  // namespace quindle::view

int main(int argc, char** argv) {
    using namespace quindle;
    view::Request request;
    CLI::App options("Draws models, templates and scenes of Bus Quindle into a contact sheet.");
    options.add_option("paths", request.paths, "What to show; a prefix stands for all that begins so")->required();
    options.add_option("-o,--output", request.output, "The PNG to write");
    options.add_option("--content", request.content, "The folder of sources")->check(CLI::ExistingDirectory);
    // Exactly two values are taken, so PictureSize may index both once the list isn't empty.
    options.add_option("--size", request.size, "Of each picture, as 540x960")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    // Without allow_extra_args(false), a list option would also swallow the words after it, and
    // the path in "--turn 0,90 models/bus" would be read as a heading.
    options.add_option("--turn", request.headings, "The headings to look from, as 0,90")
        ->delimiter(',')
        ->allow_extra_args(false);
    options.add_option("--pitch", request.studio.pitch, "Degrees to look down by");
    view::AddPoint(options, "--from", request.studio.from, "The camera's position, as x,y,z");
    view::AddPoint(options, "--at", request.studio.at, "The point to look at, as x,y,z");
    options.add_option("--fov", request.studio.fieldOfView, "The field of view in degrees")->check(CLI::Range(1, 170));
    options.add_option("--seconds", request.studio.seconds, "How long things run before the picture is taken");
    options.add_flag("--together", request.together, "All the paths in one picture");
    options.add_flag("--live", request.studio.live, "Wake every component, not only those that show something");
    options.add_flag("--bare", request.studio.bare, "No lawn underneath");
    CLI11_PARSE(options, argc, argv);

    try {
        // The clock is switched before DrawSheet, since Show steps the frame loop.
        Time::UseVirtualClock(0);
        return view::DrawSheet(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
