// The changes of mode, frame by frame, judged by what each frame draws: the bus run's world under the run's screens,
// or the park's under the park's, and never one world under the other's screens or under none. Only the bus's ride to
// the park, after the won level's screen has gone, shows the run's world with no screen at all.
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
// Frames of the longest show or hide of a window, half a second.
constexpr int kLongestShowFrames = 23;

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
    {"IDLE_MAIN", "comGem/face", Mode::Park},
    {"MORE_TOURIST_ASK", "imgBg/title", Mode::Park},
    {"@rewarded", "btnClose", Mode::None},
};

// A mark's pixels as a frame drew them, with the top left corner of their place.
struct Look {
    int x = 0, y = 0;
    Image pixels;
};

struct Frame {
    int number = 0;
    Mode world = Mode::Park;
    Image picture;
    // The windows of the state: a screen on its way in or out is listed before or after it is seen whole.
    std::set<std::string, std::less<>> windows;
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
    const Json listing = game.Do("ui");
    for (const Json& node : listing["nodes"].items()) {
        frame.listsBills |= node["path"].AsString().ends_with("ZenkSettleEffect");
    }
    return frame;
}

class Looks {
public:
    // The mark of a window that the present frame shows whole, on top.
    void Learn(Game& game, const Frame& frame, std::string_view window) {
        const Screen& screen = *std::ranges::find(kScreens, window, &Screen::window);
        const Json node = game.Node(fmt::format("{}/{}", window, screen.mark));
        ASSERT_FALSE(node.IsNull()) << window << " is not shown";
        // Its middle half each way, where the mark is solid, and only what lies in the picture.
        const Json& rect = node["rect"];
        const int left = std::max(0, rect[0].AsInt() + rect[2].AsInt() / 4);
        const int top = std::max(0, rect[1].AsInt() + rect[3].AsInt() / 4);
        const int right = std::min(frame.picture.width, rect[0].AsInt() + rect[2].AsInt() * 3 / 4);
        const int bottom = std::min(frame.picture.height, rect[1].AsInt() + rect[3].AsInt() * 3 / 4);
        Look look{left, top, Image(std::max(0, right - left), std::max(0, bottom - top))};
        look.pixels.Paste(frame.picture, -look.x, -look.y);
        _looks.insert_or_assign(std::string(window), std::move(look));
    }
    void Learn(Game& game, std::string_view window) { Learn(game, Record(game, game.State()), window); }

    // The screens whose marks the frame draws.
    std::vector<const Screen*> Drawn(const Image& picture) const {
        std::vector<const Screen*> drawn;
        for (const Screen& screen : kScreens) {
            const auto look = _looks.find(screen.window);
            if (look != _looks.end() && Likeness(picture, look->second) >= kDrawnShare) drawn.push_back(&screen);
        }
        return drawn;
    }

private:
    static float Likeness(const Image& picture, const Look& look) {
        int same = 0;
        for (int y = 0; y < look.pixels.height; ++y) {
            for (int x = 0; x < look.pixels.width; ++x) {
                const Color32 was = look.pixels.At(x, y), is = picture.At(look.x + x, look.y + y);
                same +=
                    std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) <= kSameColour;
            }
        }
        return static_cast<float>(same) / static_cast<float>(std::max(1, look.pixels.width * look.pixels.height));
    }

    std::map<std::string, Look, std::less<>> _looks;
};

// What is wrong with each frame. A screen of the world's mode that is listed but not seen is on its way in or out,
// which takes at most the longest show or hide. In the bus's ride to the park the run's world shows with no screen,
// and the won level's bills fall on; elsewhere they end with its screen.
std::vector<std::string> Misdrawn(const std::vector<Frame>& frames, const Looks& looks, bool isRideToThePark) {
    std::vector<std::string> misdrawn;
    int inTransit = 0;
    for (const Frame& frame : frames) {
        std::vector<std::string> own, others;
        bool isCovered = false;
        for (const Screen* screen : looks.Drawn(frame.picture)) {
            if (screen->mode == Mode::None) {
                isCovered = true;
            } else {
                (screen->mode == frame.world ? own : others).push_back(screen->window);
            }
        }
        const bool listsOwn = std::ranges::any_of(kScreens, [&](const Screen& screen) {
            return screen.mode == frame.world && frame.windows.contains(screen.window);
        });
        inTransit = own.empty() && listsOwn ? inTransit + 1 : 0;
        const bool isRide = isRideToThePark && frame.world == Mode::Run && own.empty();
        std::string wrong;
        if (isCovered) continue;
        if (!others.empty()) {
            wrong = fmt::format("the {}'s world under {}", NameOf(frame.world), fmt::join(others, ", "));
        } else if (own.empty() && !isRide && !(listsOwn && inTransit <= kLongestShowFrames)) {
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

// Presses the button, or waits for the change that is under way, and steps frame by frame until the state shows the
// change made and on for a while. The screen arrived at is learnt from the last frame. Expects no frame misdrawn.
void WatchTheChange(Game& game, Looks& looks, std::string_view button, std::string_view mode,
                    std::string_view arrivesAt, bool isRideToThePark = false) {
    std::vector<Frame> frames;
    Json state = game.State();
    ASSERT_FALSE(state["mode"] == mode && state["camera"] == mode) << "the change was made before it was watched";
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
            << "no change to " << mode << ": " << state.Dump();
        state = game.Do("step 1");
        frames.push_back(Record(game, state));
        if (state["mode"] == mode && state["camera"] == mode) ++after;
    }
    looks.Learn(game, frames.back(), arrivesAt);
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
    WatchTheChange(game, looks, "frmAward/btnNoThanks", "BUS", "MAIN");
    EXPECT_EQ(game.State()["level"], 2);

    WinTheLevel(game, looks);
    game.Do("tap frmAward/btnWatchAd");
    game.WaitForWindow("@rewarded");
    game.Wait(6);
    looks.Learn(game, "@rewarded");
    WatchTheChange(game, looks, "@rewarded/btnAccept", "BUS", "MAIN");

    // Out of the park by the bus stop, and by the invitation, whose button closes it and leaves at the same time, so
    // that it is still on its way out as the run begins.
    for (const bool byInvitation : {false, true}) {
        WinTheLevel(game, looks);
        WatchTheChange(game, looks, "SETTLE/btnPark", "IDLE", "IDLE_MAIN", true);
        game.Wait(2);
        if (byInvitation) {
            game.Do("open MORE_TOURIST_ASK");
            game.Wait(1);
            looks.Learn(game, "MORE_TOURIST_ASK");
            WatchTheChange(game, looks, "MORE_TOURIST_ASK/btnPay", "BUS", "MAIN");
        } else {
            game.Do("walk {}", park::kBusStop);
            WatchTheChange(game, looks, "", "BUS", "MAIN");
        }
    }
    ExpectNoErrors(game);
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
    WatchTheChange(game, looks, "btnTryAgain", "BUS", "MAIN");
    ExpectNoErrors(game);
}

}  // namespace
}  // namespace quindle
