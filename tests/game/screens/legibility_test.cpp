// A text shrinks until it fits its box, so a long translation is never cut off: it gets too small to read instead.
#include "foundation/texts/langue_code.h"
#include "support/test_world.h"
#include "toolkit/layout/item_builder.h"
#include "toolkit/string_source.h"
#include "toolkit/text/text_layout.h"

namespace quindle::ui {
namespace {

// In layout units, of which the screen is 640 wide.
constexpr float kSmallestFont = 16;
constexpr float kMostShrinking = 0.6f;

// Where each cramped text was first seen.
using Cramped = std::map<std::string, std::string>;

void FindCramped(Node& node, const std::string& item, Cramped& cramped) {
    if (!node.visible()) return;
    if (const Text* text = node.As<Text>()) {
        const float scale = text->Layout().scale;
        const float font = scale * text->look().fontSize;
        if (scale < kMostShrinking || font < kSmallestFont) {
            cramped.emplace(text->text(), fmt::format("{}: {:.0f} of {}", item, font, text->look().fontSize));
        }
    } else if (Panel* parent = node.As<Panel>()) {
        parent->Arrange();
        for (Node* child : parent->children()) FindCramped(*child, item, cramped);
    }
}

// Goes through every combination of the controllers' pages.
void FindCrampedOnAllPages(Panel& item, std::span<const Json::Member> controllers, Cramped& cramped) {
    if (controllers.empty()) return FindCramped(item, item.itemName(), cramped);
    Controller* first = item.GetController(controllers.front().key);
    for (int page = 0; page < first->pageCount(); ++page) {
        first->SetPage(page);
        FindCrampedOnAllPages(item, controllers.subspan(1), cramped);
    }
}

void FindCrampedInPackage(const Package& package, Cramped& cramped) {
    for (const auto& [name, layout] : package.items().members()) {
        Panel* item = ItemBuilder::Build(package, name, false);
        const Json controllers = layout.Has("controllers") ? layout["controllers"] : Json::Record();
        FindCrampedOnAllPages(*item, controllers.members(), cramped);
        item->Dispose();
    }
}

TEST(Legibility, NoLayoutCrampsATextInAnyLanguage) {
    for (const std::string& path : Assets::List("UI/")) ASSERT_TRUE(Package::Add(path));
    for (const std::string& code : LangueTool::ChoosableCodes()) {
        ASSERT_TRUE(Strings::SetSource(Assets::Read(fmt::format("Langue/{}_ui", code))));
        Cramped cramped;
        for (const std::string& path : Assets::List("UI/")) {
            FindCrampedInPackage(*Package::Borrow(path.substr(path.find('/') + 1)), cramped);
        }
        for (const auto& [text, place] : cramped) ADD_FAILURE() << code << " \"" << text << "\" in " << place;
        RunFrames();
    }
}

}  // namespace
}  // namespace quindle::ui
