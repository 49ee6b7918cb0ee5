/*
 * The tests register small window classes, open and close them through WindowManager, and check
 * the manager's answers, the log and the windows' own state. An id is tied to a class by its
 * registered name, and Open builds the window with the given arguments. Time passes through
 * RunFrames and RunSeconds, so a check straight after a call sees its immediate effect, and a
 * later one sees the end of an animation. Ref variables turn empty when their window is destroyed.
 */
#include "engine/input/input.h"
#include "foundation/base/delegate_def.h"
#include "support/test_world.h"
#include "toolkit/package.h"
#include "toolkit/stage.h"
#include "windows/ui_bandle_proxy.h"
#include "windows/ui_stacker.h"
#include "windows/window_classes.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using enum WindowId;

struct Record {
    int paid = 0;
};

struct PlainWindow : WindowExtend {};

struct PopWindow : WindowExtend {
    PopWindow() {
        useModal = closeWhenClickModal = closeWhenEscape = true;
        fadeInType = FadeInType::ScaleIn;
        fadeOutType = FadeOutType::DownOut;
    }
};

struct PayingWindow : WindowExtend {
    PayingWindow(const BigInt& cost, Record& record, FitScreen fit, const std::string& label,
                 const calleeBool2Void& done) {
        record.paid = cost.ToInt();
        done(fit == FitScreen::FullScreen && label == "post");
    }
};

// Hides itself when covered. The fade on its way out keeps a closing window on the stage for a
// while, which the occlusion test relies on.
struct CoveringWindow : OcclusionFullWinExtend {
    CoveringWindow() { fadeOutType = FadeOutType::AlphaOut; }
    void OnUpdateOcclus(bool show) override { SetVisible(show); }
};

struct StandWindow : WindowExtend {
    StandWindow() { UseStandScaleFadeAnm(); }
    void OnStandFadeOut() override { ++standFadeOuts; }
    using WindowExtend::StandScaleFadeIn;
    using WindowExtend::StandScaleFadeOut;
    int standFadeOuts = 0;
};

REGISTER_WINDOW(PlainWindow);
REGISTER_WINDOW(StandWindow);
REGISTER_WINDOW(PopWindow);
// The types after the name are the constructor's parameters in order, and the arguments given to
// Open have to fit them.
REGISTER_WINDOW(PayingWindow, BigInt, Record&, FitScreen, std::string, calleeBool2Void);
REGISTER_WINDOW(CoveringWindow);

class Windows : public ::testing::Test {
protected:
    static void Register(WindowId id, const char* windowType, bool multiOpen = false) {
        WindowManager::Register({id, "Preload", "SceneLoadingCom", windowType, multiOpen});
    }

    // The point lies outside the window's content, so with a modal window open the tap lands on
    // the modal layer.
    static void TapCorner() {
        Input::Press({5, 5});
        RunFrames();
        Input::Release();
        RunFrames();
    }

    LogCapture _log;
};

TEST_F(Windows, MisuseWarnsAndChangesNothing) {
    WindowManager::Open(FAIL);
    Register(FAIL, "PopWindow");
    Register(FAIL, "PlainWindow");
    // Closing an id that is registered but not open is silent: it has no line in the expected log.
    WindowManager::Close(FAIL);
    for (int i = 0; i < 2; ++i) WindowManager::Open(FAIL);
    const Ref<WindowExtend> window = WindowManager::GetWindow(FAIL);
    for (int i = 0; i < 2; ++i) window->Close();
    WindowManager::Open(FAIL);
    EXPECT_THAT(_log.lines, ElementsAre("@WindowManager unregister FAIL", "@WindowManager registered FAIL",
                                        "@WindowManager window has added into stage FAIL",
                                        "@WindowManager can't close closing window FAIL",
                                        "@WindowManager can't open closing window FAIL"));
    RunSeconds(0.4f);
    EXPECT_FALSE(window || WindowManager::IsOpened(FAIL));
    WindowManager::Open(FAIL);
    EXPECT_TRUE(WindowManager::IsOpened(FAIL));
}

TEST_F(Windows, ArgumentsReachTheConstructorOrAreRefused) {
    Register(STAFF_UNLOCK, "PayingWindow");
    Record record;
    bool answer = false;
    const Callback<void(bool)> done(nullptr, [&](bool value) { answer = value; });
    // The first call has too few arguments, and the second gives a text for the cost and a bare
    // number for the enum. Each is refused with one error.
    WindowManager::Open(STAFF_UNLOCK, {1});
    WindowManager::Open(STAFF_UNLOCK, {"free", record, 2, "post", done});
    EXPECT_EQ(Log::ErrorCount(), 2);
    // The window writes into this very record, not a copy, and the answer is true only if the enum
    // and the label arrived intact.
    WindowManager::Open(STAFF_UNLOCK, {250, record, FitScreen::FullScreen, "post", done});
    EXPECT_EQ(record.paid, 250);
    EXPECT_TRUE(answer);
}

TEST_F(Windows, TheModalLayerAndEscapeCloseOnlyTheShownTopWindow) {
    Register(FAIL, "PopWindow");
    Register(SETTLE, "PopWindow");
    WindowManager::Open(FAIL);
    const Ref<WindowExtend> window = WindowManager::GetWindow(FAIL);
    // The window is still on its way in, so the tap must not close it, and its content does not
    // take touches yet.
    TapCorner();
    EXPECT_FALSE(WindowManager::IsClosing(FAIL) || window->contentPane()->touchable());
    RunSeconds(0.3f);
    EXPECT_TRUE(window->contentPane()->touchable());
    EXPECT_FLOAT_EQ(window->alpha(), 1);

    WindowManager::Open(SETTLE);
    Input::PressEscape();
    // The upper window has to be gone before the next tap, which is meant for the modal layer of
    // the lower one.
    RunSeconds(0.5f);
    EXPECT_FALSE(WindowManager::IsOpened(SETTLE));
    ASSERT_TRUE(window);
    TapCorner();
    EXPECT_TRUE(WindowManager::IsClosing(FAIL));
}

TEST_F(Windows, AHiddenWindowComesBackWholeOrClosesAtOnce) {
    Register(FAIL, "PopWindow");
    int openings = 0;
    Ref<WindowExtend> window;
    for (int round = 0; round < 2; ++round) {
        WindowManager::Open(FAIL, {nullptr, [&] { ++openings; }}, {});
        if (round == 0) window = WindowManager::GetWindow(FAIL);
        RunSeconds(0.6f);
        // The closing animation can leave the content out of place, so the second round shows
        // whether reopening puts it back in the centre.
        EXPECT_LT(glm::distance(window->contentPane()->globalCenter(), ui::Stage::inst()->screenSize() / 2.0f), 1);
        window->Close(true);
        RunSeconds(0.6f);
        EXPECT_FALSE(window->isShowing());
    }
    EXPECT_EQ(openings, 2);
    // A hidden window has nothing left to animate, so it is gone when the call returns, without a
    // frame in between.
    WindowManager::Close(FAIL);
    EXPECT_FALSE(window || WindowManager::IsClosing(FAIL) || WindowManager::IsOpened(FAIL));
}

TEST_F(Windows, CloseNowTakesAWindowOffInTheSameFrameOnItsWayInShownOrOnItsWayOut) {
    Register(FAIL, "PopWindow");
    // On its way in, shown, and on its way out.
    const struct {
        float shownFor;
        bool closing;
    } kMoments[] = {{0, false}, {0.6f, false}, {0.6f, true}};
    for (const auto& moment : kMoments) {
        WindowManager::Open(FAIL);
        const Ref<WindowExtend> window = WindowManager::GetWindow(FAIL);
        RunSeconds(moment.shownFor);
        if (moment.closing) WindowManager::Close(FAIL);
        WindowManager::CloseNow(FAIL);
        EXPECT_FALSE(window && window->isShowing());
        RunFrames();
        EXPECT_FALSE(window || WindowManager::IsOpened(FAIL) || WindowManager::IsClosing(FAIL));
    }
    WindowManager::Open(FAIL);
    EXPECT_TRUE(WindowManager::IsOpened(FAIL));
    EXPECT_THAT(_log.lines, ::testing::IsEmpty());
}

// Every window of an id open more than once is let go while on its way in, even when its package arrives as the
// first of them is being taken off.
TEST_F(Windows, CloseNowLetsEveryWindowOfTheIdOnItsWayInGo) {
    // Holds the loads that have not ended, so the test decides when they do. Being static, it can
    // be used by the loader lambda without a capture.
    static std::vector<UITool::OnBandleLoaded> loads;
    UITool::Init4ABMode([](const std::string&) { return true; },
                        [](const std::string&, UITool::OnBandleLoaded done) { loads.push_back(done); });
    Register(MAIN, "PopWindow", true);
    std::vector<int> openings(3);
    for (int& opened : openings) WindowManager::Open(MAIN, {nullptr, [&opened] { ++opened; }}, {});
    ASSERT_EQ(loads.size(), 1u);
    // The load ends, whether or not a package came, as the first window is taken off.
    WindowExtend::calleeWindowClose = {nullptr, [] {
                                           // The list is emptied before the callbacks run, so a
                                           // load is answered once even if this handler is called
                                           // again for another window.
                                           for (const auto& done : std::exchange(loads, {})) done(nullptr, "Preload");
                                       }};
    WindowManager::CloseNow(MAIN);
    // The hook is static and would stay in place for later tests, so it is cleared here.
    WindowExtend::calleeWindowClose = nullptr;
    RunFrames();
    EXPECT_THAT(openings, ElementsAre(0, 0, 0));
    EXPECT_FALSE(WindowManager::HasWindowInStage());
    EXPECT_TRUE(WindowManager::GetWindows(MAIN).empty());
}

TEST_F(Windows, TheStandPopScalesTheContentAndItsHookEndsWithTheShow) {
    // The stand animation changes durations that are shared by all windows, so the old values are
    // kept here and put back at the end.
    const float shownIn = WindowExtend::fadeInDuration, hiddenIn = WindowExtend::fadeOutDuration;
    Register(FAIL, "StandWindow");
    WindowManager::Open(FAIL);
    const Ref<StandWindow> window = dynamic_cast<StandWindow*>(WindowManager::GetWindow(FAIL));
    EXPECT_FLOAT_EQ(WindowExtend::fadeInDuration, 0.46f);
    EXPECT_FLOAT_EQ(WindowExtend::fadeOutDuration, 0.36f);
    RunSeconds(0.5f);
    ui::Panel* content = window->contentPane();
    EXPECT_FLOAT_EQ(content->scale().x, 1);

    window->StandScaleFadeOut();
    RunSeconds(0.35f);
    EXPECT_NEAR(content->scale().x, 0, 1e-3f);
    // The hook comes after the animation: at 0.35 seconds the content has shrunk to nothing but
    // the hook is still due, and at 0.45 it has been called once.
    EXPECT_EQ(window->standFadeOuts, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(window->standFadeOuts, 1);
    window->StandScaleFadeIn();
    EXPECT_EQ(content->alpha(), 0);
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(content->scale().x, 1);
    EXPECT_FLOAT_EQ(content->alpha(), 1);

    // Hidden before its hook is due, the window never hears of it.
    window->StandScaleFadeOut();
    window->Close(true);
    RunSeconds(1);
    EXPECT_TRUE(window && !window->isShowing());
    EXPECT_EQ(window->standFadeOuts, 1);
    WindowExtend::fadeInDuration = shownIn;
    WindowExtend::fadeOutDuration = hiddenIn;
}

TEST_F(Windows, OnlyTheTopFullScreenWindowShows) {
    Register(MAIN, "CoveringWindow", true);
    for (int i = 0; i < 2; ++i) WindowManager::Open(MAIN);
    const auto windows = WindowManager::GetWindows<CoveringWindow>(MAIN);
    UIStacker::OcclusionFullWinUpdate(false);
    EXPECT_TRUE(!windows[0]->visible() && windows[1]->visible());
    windows[1]->Close();
    // The lower window appears as soon as the upper one starts to close, although that one is
    // still fading on the stage.
    EXPECT_TRUE(windows[0]->visible() && windows[1]->isShowing());

    std::string active;
    UIStacker::OnActiveChange.Add(nullptr, [&](const std::string& name) { active = name; });
    UIStacker::UpdateUIState("PARK");
    // An open full-screen window takes precedence over the state passed in, so its name is
    // reported and not PARK.
    EXPECT_EQ(active, "WIN_MAIN");
}

TEST_F(Windows, AWindowWhosePackageFailsDoesNotBlockTheScreen) {
    WindowManager::Register({FAIL, "Missing", "Frame", "PopWindow"});
    WindowManager::Open(FAIL);
    EXPECT_FALSE(WindowManager::HasWindowInStage() || WindowManager::IsOpened(FAIL) || WindowManager::IsOpening(FAIL));
}

TEST_F(Windows, ARestartKeepsOnlyPersistentPackages) {
    // One load with false makes a package persistent, and a later load with true does not undo
    // that. Gears is loaded with true alone, so it is removed.
    UITool::LoadUIPackage("Preload", false);
    UITool::LoadUIPackage("Preload", true);
    UITool::LoadUIPackage("Gears", true);
    UITool::RemoveAllPackage();
    EXPECT_TRUE(ui::Package::Find("Preload") && UITool::HasLoaded("Preload"));
    EXPECT_FALSE(ui::Package::Find("Gears"));
}

TEST_F(Windows, AFailedPackageLoadAnswersEachCallerOnceAndIsForgotten) {
    static std::vector<UITool::OnBandleLoaded> loads;
    UITool::Init4ABMode([](const std::string&) { return true; },
                        [](const std::string&, UITool::OnBandleLoaded done) { loads.push_back(done); });
    std::string answers;
    const Action first(nullptr, [&] { answers += "1"; });
    const Action second(nullptr, [&] { answers += "2"; });
    for (const Action& caller : {first, second, first}) UITool::LoadUIPackage("ParkScene", caller, true);
    UIABandleProxy::inst()->LoadBandle("ParkScene", loads.at(0));
    // The first caller asked twice but is answered once, and the answers come in the order of
    // asking.
    EXPECT_EQ(answers, "12");
    UITool::LoadUIPackage("ParkScene", true);
    // A second load starts, so the failed one counts neither as loaded nor as still under way.
    EXPECT_EQ(loads.size(), 2u);
}

}  // namespace
}  // namespace quindle
