// The changes of mode and the ends of a level, frame by frame, judged by what each frame draws: the bus run's world
// under the run's screens, or the park's under the park's, and never one world under the other's screens or under
// none. A screen is drawn from the first frame that lists it: it may move in, but not be missing. Only the bus's ride
// to the park, after the won level's screen has gone, shows the run's world with no screen at all.
#include "engine/assets/files.h"
#include "engine/render/image.h"
#include "play/park.h"
#include "play/run.h"
#include "play/saves.h"

namespace quindle {
namespace {

// The camera films the bus run when it is this near a bus; the park has none.
constexpr float kNearTheBus = 60;
// Frames watched after the change has been made, longer than any window's show or hide.
constexpr int kFramesAfter = 30;
constexpr float kLongestChange = 10;
// A screen is drawn when at least this share of its mark's pixels is as it was when the mark was learnt.
constexpr float kDrawnShare = 0.6f;
constexpr int kSameColour = 40;
// The side of a cell of a mark, in the picture's pixels when the mark was learnt.
constexpr int kCellPixels = 3;
// Frames of the longest hide of a window, half a second: one on its way out may fade before its successor is listed.
constexpr int kLongestHideFrames = 23;

// Small pictures draw faster, and the screens are laid out as at any other size.
const std::vector<std::string> kSmall = {"--size", "180x320"};

enum class Mode { Run, Park, None };

// Each screen is told by one part of it that stands still while it is shown, and that no watched press touches. The
// offline video covers the world whole, and so belongs to neither mode.
struct Screen {
    const char* window;
    const char* mark;
    Mode mode;
};
constexpr Screen kScreens[] = {
    {"MAIN", "comSetting/btnSetting", Mode::Run},
    {"SETTLE", "frmAward/card", Mode::Run},
    {"FAIL", "txtFail", Mode::Run},
    {"IDLE_MAIN", "comGem/icon", Mode::Park},
    {"MORE_TOURIST_ASK", "imgBg/title", Mode::Park},
    {"@rewarded", "btnClose", Mode::None},
};

// A place on the picture, in pixels.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Frame {
    int number = 0;
    Mode world = Mode::Park;
    Image picture;
    // The windows of the state: a screen on its way out is listed after it is seen whole.
    std::set<std::string, std::less<>> windows;
    // The visible nodes, where the frame lays them out.
    Json nodes;
    bool listsBills = false;
};

Vec3 ToVec3(const Json& position) {
    return {position[0].AsFloat(), position[1].AsFloat(), position[2].AsFloat()};
}

const char* NameOf(Mode mode) {
    return mode == Mode::Run ? "run" : "park";
}

// The present frame, as drawn and as filmed.
Frame Record(Game& game, const Json& state) {
    Frame frame{.number = state["frame"].AsInt()};
    const Vec3 eye = ToVec3(game.Find("CameraDirector").at(0)["position"]);
    const bool filmsTheRun = std::ranges::any_of(game.Find("AirplaneController"), [&](const Json& bus) {
        return bus["active"].AsBool() && Distance(eye, ToVec3(bus["position"])) < kNearTheBus;
    });
    frame.world = filmsTheRun ? Mode::Run : Mode::Park;
    for (const Json& window : state["windows"].items()) frame.windows.insert(window.AsString());
    const std::filesystem::path file = game.folder() / "frame.png";
    game.Do("shot {}", file.string());
    frame.picture = Image::Decode(*ReadFile(file));
    frame.nodes = game.Do("ui")["nodes"];
    for (const Json& node : frame.nodes.items()) {
        frame.listsBills |= node["path"].AsString().ends_with("ZenkSettleEffect");
    }
    return frame;
}

// The middle half each way of a screen's mark, where the mark is solid, as the frame lays it out: a screen that moves
// or grows in takes its mark along. None while the mark is not shown.
std::optional<Rect> MarkOf(const Frame& frame, const Screen& screen) {
    const std::string path = fmt::format("{}/{}", screen.window, screen.mark);
    std::optional<Rect> mark;
    for (const Json& node : frame.nodes.items()) {
        const std::string& at = node["path"].AsString();
        if (at != path && !at.ends_with("/" + path)) continue;
        const Json& rect = node["rect"];
        mark = Rect{rect[0].AsInt() + rect[2].AsInt() / 4, rect[1].AsInt() + rect[3].AsInt() / 4, rect[2].AsInt() / 2,
                    rect[3].AsInt() / 2};
    }
    return mark;
}

class Looks {
public:
    // The mark of a window that the frame shows whole, on top, and at rest.
    void Learn(const Frame& frame, std::string_view window) {
        const Screen& screen = *std::ranges::find(kScreens, window, &Screen::window);
        const std::optional<Rect> mark = MarkOf(frame, screen);
        ASSERT_TRUE(mark) << window << " is not shown";
        ASSERT_TRUE(mark->x >= 0 && mark->y >= 0 && mark->x + mark->width <= frame.picture.width &&
                    mark->y + mark->height <= frame.picture.height && mark->width * mark->height > 0)
            << window << "'s mark is not whole in the picture";
        Image pixels(mark->width, mark->height);
        pixels.Paste(frame.picture, -mark->x, -mark->y);
        _looks.insert_or_assign(std::string(window), std::move(pixels));
    }
    void Learn(Game& game, std::string_view window) { Learn(Record(game, game.State()), window); }

    // The screens whose marks the frame draws, wherever it lays them out.
    std::vector<const Screen*> Drawn(const Frame& frame) const {
        std::vector<const Screen*> drawn;
        for (const Screen& screen : kScreens) {
            const auto look = _looks.find(screen.window);
            if (look == _looks.end()) continue;
            const std::optional<Rect> mark = MarkOf(frame, screen);
            if (mark && Likeness(frame.picture, *mark, look->second) >= kDrawnShare) drawn.push_back(&screen);
        }
        return drawn;
    }

private:
    // The share of the look's cells that the picture draws alike where the mark now is, scaled to its size: a cell's
    // mean colour, so that a mark that moves, grows or settles in is seen although its edges fall on other pixels.
    // What lies outside the picture is not drawn.
    static float Likeness(const Image& picture, const Rect& mark, const Image& look) {
        // Cells of the size of the smaller of the two, so that one that grows in is told by its colours alone.
        const int columns = std::max(1, std::min(look.width, mark.width) / kCellPixels);
        const int rows = std::max(1, std::min(look.height, mark.height) / kCellPixels);
        int same = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const auto was = MeanColour(look, {column * look.width / columns, row * look.height / rows,
                                                   look.width / columns, look.height / rows});
                const auto is =
                    MeanColour(picture, {mark.x + column * mark.width / columns, mark.y + row * mark.height / rows,
                                         std::max(1, mark.width / columns), std::max(1, mark.height / rows)});
                same += is && was &&
                        std::max({std::abs((*was)[0] - (*is)[0]), std::abs((*was)[1] - (*is)[1]),
                                  std::abs((*was)[2] - (*is)[2])}) <= kSameColour;
            }
        }
        return static_cast<float>(same) / static_cast<float>(columns * rows);
    }

    // None when the place lies outside the picture.
    static std::optional<std::array<int, 3>> MeanColour(const Image& picture, const Rect& place) {
        if (place.x < 0 || place.y < 0 || place.x + place.width > picture.width ||
            place.y + place.height > picture.height) {
            return std::nullopt;
        }
        std::array<int, 3> sum{};
        for (int y = place.y; y < place.y + place.height; ++y) {
            for (int x = place.x; x < place.x + place.width; ++x) {
                const Color32 pixel = picture.At(x, y);
                sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b;
            }
        }
        for (int& channel : sum) channel /= std::max(1, place.width * place.height);
        return sum;
    }

    std::map<std::string, Image, std::less<>> _looks;
};

// What is wrong with each frame. A screen of the world's mode that is listed but not seen is on its way out, which
// takes at most the longest hide, and only once it has been seen: none is missing from the first frame that lists it.
// In the bus's ride to the park the run's world shows with no screen, and the won level's bills fall on; elsewhere
// they end with their screen.
std::vector<std::string> Misdrawn(const std::vector<Frame>& frames, const Looks& looks, bool isRideToThePark) {
    std::vector<std::string> misdrawn;
    std::set<std::string, std::less<>> seen;
    int inTransit = 0;
    for (const Frame& frame : frames) {
        std::vector<std::string> own, others;
        bool isCovered = false;
        for (const Screen* screen : looks.Drawn(frame)) {
            if (screen->mode == Mode::None) {
                isCovered = true;
            } else {
                (screen->mode == frame.world ? own : others).push_back(screen->window);
            }
        }
        seen.insert(own.begin(), own.end());
        const bool listsOwnOnItsWayOut = std::ranges::any_of(kScreens, [&](const Screen& screen) {
            return screen.mode == frame.world && frame.windows.contains(screen.window) && seen.contains(screen.window);
        });
        inTransit = own.empty() && listsOwnOnItsWayOut ? inTransit + 1 : 0;
        const bool isRide = isRideToThePark && frame.world == Mode::Run && own.empty();
        std::string wrong;
        if (isCovered) continue;
        if (!others.empty()) {
            wrong = fmt::format("the {}'s world under {}", NameOf(frame.world), fmt::join(others, ", "));
        } else if (own.empty() && !isRide && !(listsOwnOnItsWayOut && inTransit <= kLongestHideFrames)) {
            wrong = fmt::format("the {}'s world under none of its screens", NameOf(frame.world));
        } else if (frame.world == Mode::Run && frame.listsBills && !isRide && std::ranges::count(own, "SETTLE") == 0) {
            wrong = "the won level's bills over the run without their screen";
        }
        if (!wrong.empty()) {
            misdrawn.push_back(fmt::format("frame {} ({}): {}", frame.number, fmt::join(frame.windows, " "), wrong));
        }
    }
    return misdrawn;
}

// When a change has been made: the state is in the mode and films it, or lists the window.
using Arrival = std::function<bool(const Json& state)>;
Arrival InMode(std::string_view mode) {
    return [mode = Json(mode)](const Json& state) { return state["mode"] == mode && state["camera"] == mode; };
}
Arrival Opened(std::string_view window) {
    return [window = std::string(window)](const Json& state) { return Game::Lists(state, window); };
}

// Presses the button, or waits for the change that is under way, and steps frame by frame until the state shows the
// change made and on for a while. The screen arrived at is learnt from the last frame. Expects no frame misdrawn.
void WatchTheChange(Game& game, Looks& looks, std::string_view button, const Arrival& hasArrived,
                    std::string_view arrivesAt, bool isRideToThePark = false) {
    std::vector<Frame> frames;
    Json state = game.State();
    ASSERT_FALSE(hasArrived(state)) << "the change was made before it was watched";
    frames.push_back(Record(game, state));
    if (!button.empty()) {
        const Json node = game.Node(button);
        ASSERT_FALSE(node.IsNull()) << button << " is not shown";
        const Json& rect = node["rect"];
        game.Do("down {} {}", rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2);
        frames.push_back(Record(game, game.Do("step 1")));
        game.Do("up");
    }
    for (int after = 0; after < kFramesAfter;) {
        ASSERT_LT(frames.size() * Time::kDefaultDelta, kLongestChange)
            << "no change to " << arrivesAt << ": " << state.Dump();
        state = game.Do("step 1");
        frames.push_back(Record(game, state));
        if (hasArrived(state)) ++after;
    }
    looks.Learn(frames.back(), arrivesAt);
    EXPECT_THAT(Misdrawn(frames, looks, isRideToThePark), ::testing::IsEmpty()) << "on the way to " << arrivesAt;
}

void WinTheLevel(Game& game, Looks& looks) {
    game.Do("play level");
    game.WaitUntil([&](const Json&) { return !game.Node("SETTLE/btnPark").IsNull(); }, 5);
    game.Wait(1);
    looks.Learn(game, "SETTLE");
}

TEST(ModeChange, EveryFrameOfEachWayOnFromAWonLevelDrawsOneModesWorldUnderItsScreens) {
    Game game(kSmall);
    park::SkipTutorial(game);
    game.Boot();
    Looks looks;
    looks.Learn(game, "MAIN");

    // From the first level to the second, whose course is in another pack.
    WinTheLevel(game, looks);
    WatchTheChange(game, looks, "frmAward/btnNoThanks", InMode("BUS"), "MAIN");
    EXPECT_EQ(game.State()["level"], 2);

    WinTheLevel(game, looks);
    game.Do("tap frmAward/btnWatchAd");
    game.WaitForWindow("@rewarded");
    game.Wait(6);
    looks.Learn(game, "@rewarded");
    WatchTheChange(game, looks, "@rewarded/btnAccept", InMode("BUS"), "MAIN");

    // Out of the park by the bus stop, and by the invitation, whose button closes it and leaves at the same time, so
    // that it is still on its way out as the run begins.
    for (const bool byInvitation : {false, true}) {
        WinTheLevel(game, looks);
        WatchTheChange(game, looks, "SETTLE/btnPark", InMode("IDLE"), "IDLE_MAIN", true);
        game.Wait(2);
        if (byInvitation) {
            game.Do("open MORE_TOURIST_ASK");
            game.Wait(1);
            looks.Learn(game, "MORE_TOURIST_ASK");
            WatchTheChange(game, looks, "MORE_TOURIST_ASK/btnPay", InMode("BUS"), "MAIN");
        } else {
            game.Do("walk {}", park::kBusStop);
            WatchTheChange(game, looks, "", InMode("BUS"), "MAIN");
        }
    }
    ExpectNoErrors(game);
}

// The won level's screen and the lost one's are each drawn from the first frame without the run's.
TEST(ModeChange, EveryFrameOfALevelsEndDrawsTheRunUnderItsScreens) {
    for (const char* end : {"SETTLE", "FAIL"}) {
        SCOPED_TRACE(end);
        Game game(kSmall);
        game.Boot();
        Looks looks;
        looks.Learn(game, "MAIN");
        if (end == std::string_view("FAIL")) run::Ditch(game);
        // Up to the flight's last leg, on which the camera leaves the bus for the finish.
        while (game.State()["camera"] == Json("BUS")) game.Do("play level 0.1");
        WatchTheChange(game, looks, "", Opened(end), end);
        ExpectNoErrors(game);
    }
}

TEST(ModeChange, EveryFrameOfTryingAgainDrawsTheRunUnderItsScreens) {
    Game game(kSmall);
    game.Boot();
    Looks looks;
    looks.Learn(game, "MAIN");
    run::Ditch(game);
    ASSERT_TRUE(Game::Lists(game.Do("play level"), "FAIL"));
    game.Wait(3);
    looks.Learn(game, "FAIL");
    WatchTheChange(game, looks, "btnTryAgain", InMode("BUS"), "MAIN");
    ExpectNoErrors(game);
}

}  // namespace
}  // namespace quindle
