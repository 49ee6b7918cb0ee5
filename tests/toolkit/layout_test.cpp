/*
 * Checks how written layouts become trees of placed, styled and switched nodes. Most tests compile
 * a layout from a string through ShowScreen or LoadLayouts, change a size, page or text, and read
 * the nodes back without drawing anything. Faulty layouts are expected to end in a ContentError
 * whose text names the place. Node counts taken around building and disposing show that no node is
 * left behind. The SVG test needs no package and hands FlattenSvg its own lookup.
 */
#include "test_layouts.h"
#include "toolkit/layout/package_checker.h"
#include "toolkit/layout/svg_source.h"
#include "toolkit/node_paths.h"

namespace quindle::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Layout, ChildrenKeepToTheirAnchorsWhenSizesChange) {
    Panel* screen = ShowScreen(R"("children": [
        {"name": "corner", "anchor": "bottom-right", "at": [-10, -20], "size": [100, 50]},
        {"children": [{"name": "band", "size": ["100%-40", "10%"]}]},
        {"name": "bar", "anchor": "left", "at": [5, 0], "size": [200, 20]},
        {"name": "knob", "follow": "bar", "size": 30}, {"name": "shade"}])");
    screen->SetSize({700, 1500});
    // The corner's end is (700 - 10, 1500 - 20). The band is 700 - 40 = 660 wide and a tenth of
    // 1500 high, and being centred it starts at (20, 675). Sizes kept from the first layout, 640
    // units wide, would fail here.
    EXPECT_TRUE(Near(screen->GetChild("corner")->box().end(), {690, 1480}));
    EXPECT_TRUE(Near(screen->GetChild("band")->box().position, {20, 675}));
    EXPECT_TRUE(Near(screen->GetChild("band")->size(), {660, 150}));

    Node* bar = screen->GetChild("bar");
    bar->SetWidth(50);
    // Anchored left, the bar keeps its left edge at 5 when it narrows, and its height of 20
    // centres it at (1500 - 20) / 2 = 740. The width from the layout stays readable as the initial
    // one.
    EXPECT_TRUE(Near(bar->box().position, {5, 740}));
    EXPECT_EQ(bar->initialWidth(), 200);

    // Relations hold whether the other one moves or changes its size.
    Node* knob = screen->GetChild("knob");
    Node* shade = screen->GetChild("shade");
    shade->FollowSize(bar);
    EXPECT_TRUE(Near(knob->box().center(), bar->box().center()));
    bar->SetPosition({80, 300});
    bar->SetSize({120, 60});
    EXPECT_TRUE(Near(knob->box().center(), bar->box().center()));
    // The layout's "follow" ties the centres and leaves the knob its own size, while FollowSize
    // passes on the bar's size.
    EXPECT_EQ(knob->size(), Vec2(30));
    EXPECT_EQ(shade->size(), Vec2(120, 60));
}

TEST(Layout, OwnKeysWinOverStylesAndExtendedItems) {
    LoadLayouts(R"({"styles": {"faint": {"alpha": 0.5, "rotation": 10}, "fainter": {"style": "faint", "alpha": 0.2}},
        "items": {
            "Base": {"size": 100, "children": [{"children": [{"name": "a", "rotation": 30, "style": "fainter"}]}]},
            "Derived": {"extends": "Base", "children": [{"name": "a", "scale": 2}, {"name": "b"}]},
            "User": {"size": 100, "children": [{"name": "it", "item": "Derived", "b.style": "faint"}]}}})");
    Panel* user = Package::CreateObject("Test", "User");
    const Panel* it = user->GetChild<Panel>("it");
    // A third child would mean that the "a" in Derived was added beside the inherited one instead
    // of changing it.
    EXPECT_EQ(it->childCount(), 2);
    // "fainter" overrides the 0.5 it takes from "faint" with 0.2. The rotation of 10 that also
    // comes from "faint" loses to the 30 written on the child itself.
    EXPECT_EQ(it->GetChild("a")->alpha(), 0.2f);
    EXPECT_EQ(it->GetChild("a")->rotation(), 30);
    EXPECT_EQ(it->GetChild("a")->scale(), Vec2(2));
    // This style is given from outside, by the "b.style" key where User places the item.
    EXPECT_EQ(it->GetChild("b")->alpha(), 0.5f);
    // A lookup by name stops at the border of a nested item, so "a" is found from "it" but not
    // from "user".
    EXPECT_EQ(user->GetChild("a"), nullptr);
}

TEST(Layout, PagesDriveLooksAndVisibilityEvenAfterThePackageIsUnloaded) {
    LoadLayouts(R"({"art": {"dot": "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'/>"}, "items": {"Screen": {
        "size": "screen", "controllers": {"state": 4, "type": 2}, "children": [
        {"name": "words", "text@state": ["zero", "one"], "show": "state!=2 & type=0"}, {"name": "icon", "art": "gem"}]}}})");
    Panel* screen = Package::CreateObject("Test", "Screen");
    Stage::inst()->AddChild(screen);
    // From here on the screen must live on what it took from the package, although nothing new can
    // be created from it.
    Package::Remove("Test");
    EXPECT_EQ(Package::CreateObject("Test", "Screen"), nullptr);
    // Its art too stays at hand for the nodes built from it.
    Graphic* icon = screen->GetChild<Graphic>("icon");
    icon->SetArt("dot");
    EXPECT_EQ(icon->artLook().art->size, Vec2(4));

    Node* words = screen->GetChild("words");
    EXPECT_EQ(words->text(), "zero");
    screen->GetController("state")->SetPage(2);
    EXPECT_FALSE(words->isShown());
    screen->GetController("state")->SetPage(3);
    EXPECT_TRUE(words->isShown());
    // Two texts are written for four pages, so page 3 has none of its own and shows "one".
    EXPECT_EQ(words->text(), "one");

    // Visibility set by code and the "show" condition must both agree: page 0 meets the condition,
    // yet the node stays hidden.
    words->SetVisible(false);
    screen->GetController("state")->SetPage(0);
    EXPECT_FALSE(words->isShown());
}

TEST(Layout, ARowCentresWhatIsShownAndSqueezesItsText) {
    Panel* screen = ShowScreen(R"("children": [{"name": "row", "row": 10, "size": [300, 60], "children": [
        {"name": "icon", "size": 40}, {"size": 99, "visible": false}, {"name": "words", "text": "12"}]}])");
    Group* row = screen->GetChild<Group>("row");
    const Node* icon = screen->GetChild("icon");
    Node* words = screen->GetChild("words");
    // No frame runs in this test, so the row is arranged by hand before its boxes are read.
    row->Arrange();
    EXPECT_NEAR(words->box().position.x, icon->box().end().x + 10, 0.01);
    // Equal space on the left and right means the row is centred. The hidden child of 99 must
    // count neither for its width nor for a gap.
    EXPECT_NEAR(icon->box().position.x, 300 - words->box().end().x, 0.01);
    EXPECT_LT(words->width(), 60);

    words->SetText("far too many words for this one row");
    row->Arrange();
    // The text gets what is left of the row: 300 - 40 for the icon - 10 for the gap = 250.
    EXPECT_NEAR(words->width(), 250, 0.01);
}

struct Binding : Panel {
    // The address joins the package id "test" from LoadLayouts with the item id "7" from the
    // bindings below.
    static constexpr const char* URL = "ui://test7";
};

// Notes the controller's page at both moments of its creation, so that the order of construction
// and the parent's overrides can be read from the list.
struct Widget : Binding {
    void OnConstruct() override {
        pages.push_back(GetController("type")->page());
        SetVisible(false);
    }
    void OnPlaced() override { pages.push_back(GetController("type")->page()); }

    std::vector<int> pages;
};

TEST(Layout, AWidgetIsConstructedBeforeItsParentsOverridesAndOutlastsItsBinder) {
    LoadLayouts(R"({"items": {"Part": {"size": 10, "controllers": {"type": 5}},
                              "Whole": {"size": 10, "children": [{"name": "p", "item": "Part", "type": 3, "visible": true}]}}})",
                R"({"Part": {"id": "7", "controller": "type"}})");
    // The widget is registered before its base class is bound to the same address, and must still
    // be the class that gets created.
    ClassFactory::RegisterWidget<Widget>();
    ClassFactory::Bind<Binding>();
    const size_t nodes = NodeCount();
    Panel* whole = Package::CreateObject("Test", "Whole");
    const Ref<Widget> widget = whole->GetChild<Widget>("p");
    ASSERT_TRUE(widget);
    // In OnConstruct the page is still the item's own 0. The parent's "type": 3 is applied before
    // OnPlaced, and its "visible": true undoes the hiding done in OnConstruct.
    EXPECT_THAT(widget->pages, ElementsAre(0, 3));
    EXPECT_TRUE(widget->visible());

    whole->Dispose();
    // A Ref becomes empty when its object is disposed, here along with the parent.
    EXPECT_FALSE(widget);
    EXPECT_EQ(NodeCount(), nodes);

    // Registering the plain class for this address replaces the widget for objects created from
    // now on.
    ClassFactory::Register<Binding>(Binding::URL);
    Panel* plain = Package::CreateObjectFromUrl(Binding::URL);
    EXPECT_TRUE(plain->As<Binding>() && !plain->As<Widget>());
}

TEST(Layout, MistakesAreNamedWithTheirPlace) {
    // Each pair holds the members of item "A" and a part of the expected message. Pages count from
    // 0, so the bad colour "no" is reported for page 1.
    const std::pair<std::string, std::string> cases[] = {
        {R"("children": [{"name": "x", "text": "", "colour": "red"}])", "A: x: it has no \"colour\""},
        {R"("children": [{"name": "x", "art": "nothing"}])", "A: x: art: no art"},
        {R"("children": [{"name": "x", "style": "nothing"}])", "a.json: A: x: there is no \"nothing\""},
        {R"("children": [{"name": "x", "text": "", "show": "c=1"}])", "no controller \"c\""},
        {R"("controllers": {"c": 2}, "children": [{"name": "x", "text": "", "color@c": ["red", "no"]}])",
         "page 1 of c"},
        {R"("children": [{"name": "x"}, {"children": [{"name": "x"}]}])", "two children are named"},
        {R"("children": [{"name": "x", "item": "A"}])", "contains itself"},
        {R"("children": [{"name": "x"}])", "needs a text named \"x\""},
        {R"("transitions": {"t": [{"of": "y", "x": [0, 1]}]})", "t: no child \"y\""},
    };
    for (const auto& [members, complaint] : cases) {
        try {
            // The bindings ask "A" for a text named "x", which is why several cases give their
            // child a text: without one, the check could fail for that reason instead.
            LoadLayouts(R"({"items": {"A": {"size": 9, )" + members + "}}}", R"({"A": {"id": "1", "text": "x"}})");
            CheckItem(*Package::Find("Test"), "A");
            // Reached when neither loading nor checking has thrown, so the mistake went unnoticed.
            ADD_FAILURE() << members;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
        // An item that fails halfway through building must not leave nodes behind.
        EXPECT_EQ(NodeCount(), 0u);
    }
}

TEST(Layout, PathsGoThroughItemsButNotThroughGroups) {
    Panel* screen = ShowScreen(R"("children": [{"name": "group", "children": [{"name": "ok", "item": "Label"}]},
                                               {"name": "hidden", "alpha": 0}])");
    screen->name = "WINDOW";
    // The path names the window, the item and its child, but leaves out "group", which is no step
    // of its own.
    EXPECT_EQ(FindShownNode("WINDOW/ok/title"), screen->GetChild<Panel>("ok")->GetChild("title"));
    // A step must match a whole name, not the end of "ok". A node with alpha 0 counts as not
    // shown.
    EXPECT_EQ(FindShownNode("k/title"), nullptr);
    EXPECT_EQ(FindShownNode("hidden"), nullptr);
}

TEST(SvgSource, WritesOutWhatTheRasteriserCannotRead) {
    // In "0110 0" the two arc flags run into the next number: they are 0 and 1, followed by 10 and
    // 0. The second picture refers to the first by file name, though the lookup knows it without
    // ".svg".
    const std::map<std::string_view, std::string> art = {
        {"dot", R"(<svg viewBox="0 0 10 10"><path id="p" d="M0 0a5 5 0 0110 0"/><use href="#p" x="3"/></svg>)"},
        {"pair", R"(<svg viewBox="0 0 40 20"><image href="dot.svg" width="40" height="20"/></svg>)"}};
    const FlatSvg flat = FlattenSvg("pair", [&art](std::string_view name) { return art.at(name); });
    EXPECT_EQ(flat.size, Vec2(40, 20));
    // The 10 x 10 picture fits a box of 40 x 20 at scale 2, becomes 20 wide and is centred by
    // moving it (40 - 20) / 2 = 10.
    EXPECT_THAT(flat.text, HasSubstr("translate(10 0) scale(2)"));
    // The reused path is written out at its offset of 3, with the arc's flags now set apart by
    // spaces.
    EXPECT_THAT(flat.text, ::testing::ContainsRegex("translate.3 0.* 0 +1 +10 +0"));
}

}  // namespace
}  // namespace quindle::ui
