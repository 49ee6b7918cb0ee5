/*
 * Sends presses, moves and releases through the input and checks who hears of them and what they
 * move. The fixture's list collects short notes from handlers and windows, and each check takes
 * the notes and empties the list, so it sees what happened since the check before. Touch points
 * are in pixels, while scroll and gesture positions are in units, which is why distances are
 * converted by the factor 0.84375.
 */
#include "test_layouts.h"
#include "toolkit/scroller.h"
#include "toolkit/swipe_tracker.h"

namespace quindle::ui {
namespace {

using ::testing::ElementsAre;

struct Touch : ::testing::Test {
    // Takes the event as a pointer to member, so one helper serves the click and the touch events
    // of a node.
    void Listen(Node* node, TouchHandlers Node::*handlers, const std::string& note) {
        (node->*handlers).Add(node, [this, note] { heard.push_back(note); });
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(Touch, BubblesFromTheTopmostTakerUntilItIsStopped) {
    Panel* screen = ShowScreen(R"("children": [{"name": "ok", "item": "Button"}, {"art": "hand", "size": 300}])");
    Node* ok = screen->GetChild("ok");
    Listen(ok, &Node::onClick, "click");
    Listen(screen, &Node::onTouchBegin, "screen begin");
    Listen(screen, &Node::onClick, "screen click");
    Tap(ok->globalCenter());
    // The hand art lies over the button but takes no touch, so the button is hit and both events
    // rise from there to the screen.
    EXPECT_THAT(Heard(), ElementsAre("screen begin", "click", "screen click"));

    ok->onTouchBegin.Add(ok, [](TouchEvent& touch) { touch.StopPropagation(); });
    Swipe(ok->globalCenter(), {5, 5});
    // The button has stopped the beginning of the touch. The finger lifts away from it, so the
    // click goes to the screen, which holds both points.
    EXPECT_THAT(Heard(), ElementsAre("screen click"));

    ok->SetTouchable(false);
    Tap(ok->globalCenter());
    EXPECT_THAT(Heard(), ElementsAre("screen begin", "screen click"));
}

TEST_F(Touch, ACoverStopsEverythingButItsHole) {
    Panel* screen = ShowScreen(R"("children": [{"name": "below", "size": "fill"},
        {"hole": "gap", "children": [{"fill": "black:0"}, {"name": "gap", "size": 100}]}])");
    Listen(screen->GetChild("below"), &Node::onClick, "below");
    // The cover is fully transparent here and still takes the tap. In the middle, its gap lets the
    // tap through to the node below.
    Tap({20, 20});
    EXPECT_THAT(Heard(), ElementsAre());
    Tap(screen->globalCenter());
    EXPECT_THAT(Heard(), ElementsAre("below"));
}

TEST_F(Touch, DraggingAListScrollsItWithinItsRangeAndClicksNothing) {
    Panel* screen = ShowScreen(R"("children": [{"name": "list", "scroll": "vertical", "size": [400, 400], "children": [
        {"name": "row", "item": "Button", "anchor": "top", "size": [400, 1000]}]}])");
    Scroller* pane = screen->GetChild<Panel>("list")->scroller();
    pane->stopsWithFinger = true;
    Listen(screen->GetChild("row"), &Node::onClick, "row");
    const Vec2 middle = screen->globalCenter();
    Swipe(middle, middle - Vec2(0, 100 * Stage::inst()->pixelScale()));
    // With stopsWithFinger set, the list rests exactly where the finger left it, 100 units on.
    EXPECT_TRUE(Near(pane->position(), {0, 100}));
    // 300 pixels below the middle is outside the list, which reaches 169. The row is long enough
    // to lie there, but that part is cut off and must not be clicked.
    Tap(middle + Vec2(0, 300));
    EXPECT_THAT(Heard(), ElementsAre());
    Tap(middle);
    EXPECT_THAT(Heard(), ElementsAre("row"));

    Swipe(middle, middle + Vec2(0, 400));
    // Pulled past its start, the list shows a negative position and then springs back to 0.
    EXPECT_LT(pane->shownPosition().y, 0);
    RunSeconds(1);
    EXPECT_EQ(pane->shownPosition().y, 0);
    pane->SetPercentY(0.5f, true);
    RunSeconds(1);
    // The range is 1000 - 400 = 600, and half of it is 300.
    EXPECT_TRUE(Near(pane->position(), {0, 300}));
}

TEST_F(Touch, ASwipeAddsItsMovesToThePositionThatItsBeginSets) {
    Panel* screen = ShowScreen(R"("children": [])");
    SwipeTracker gesture(screen);
    gesture.onBegin.Add(screen, [&] { gesture.position = {1000, 0}; });
    Swipe({100, 100}, {208, 100});
    // 108 pixels are 128 units, added in full to the 1000 set when the swipe began.
    EXPECT_TRUE(Near(gesture.position, {1128, 0}));
}

struct LateSource : WindowSource {
    // Keeps the callback instead of calling it, so the test decides when loading ends.
    void Load(Action callback) override { onLoaded = callback; }
    Action onLoaded;
};

struct NotingWindow : Window {
    explicit NotingWindow(std::vector<std::string>& notes) : notes(notes) {}
    void OnInit() override {
        notes.push_back("init");
        SetContentPane(Package::CreateObject("Shared", "Button"));
    }
    void OnShown() override { notes.push_back("shown"); }
    void OnHide() override {
        notes.push_back("hide");
        // Disposing here destroys the window in the middle of its own Hide.
        if (disposesOnHide) Dispose();
    }

    std::vector<std::string>& notes;
    bool disposesOnHide = false;
};

TEST_F(Touch, AWindowWaitsForItsSourceInitialisesOnceAndMayCloseItselfInAClick) {
    // OnInit builds its content from the shared package, and no layout is loaded here that would
    // bring it in.
    Package::Shared();
    const Ref<NotingWindow> window = New<NotingWindow>(heard);
    // The window takes ownership below. This pointer stays usable while the window keeps its
    // source.
    auto* source = new LateSource;
    window->AddSource(std::unique_ptr<WindowSource>(source));
    window->Show();
    EXPECT_THAT(Heard(), ElementsAre());
    source->loaded = true;
    source->onLoaded();
    window->Hide();
    window->Show();
    // Showing the window a second time does not initialise it again.
    EXPECT_THAT(Heard(), ElementsAre("init", "shown", "hide", "shown"));

    window->disposesOnHide = true;
    // The click comes from the window's own content, so the window and the clicked node go away
    // while the event is still being handled.
    window->contentPane()->onClick.Add(window.get(), &Window::Hide);
    Tap(window->globalCenter());
    EXPECT_THAT(Heard(), ElementsAre("hide"));
    EXPECT_FALSE(window);
    EXPECT_EQ(NodeCount(), 0u);
}

}  // namespace
}  // namespace quindle::ui
