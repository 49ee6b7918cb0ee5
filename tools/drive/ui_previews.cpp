// Shows layouts and art over the game, without the code behind them, for `shot` to take a picture of (docs/ui.md).
#include "drive/driver.h"
#include "toolkit/layout/item_builder.h"
#include "toolkit/stage.h"
#include "toolkit/text.h"

namespace quindle::drive {
namespace {

using namespace ui;

constexpr int kOverEverything = 1'000'000;
constexpr Color kBackdrop = Color::Hex(0x6fae8f);
constexpr float kCaptionHeight = 20;
constexpr float kCellFill = 0.86f;
// Entrances have ended by then.
constexpr float kSettlingTime = 2;

struct Exhibit {
    std::string caption;
    Node* node;
};

// Replaces the one before.
Panel* OpenBoard() {
    // The name is the only link to the last preview; no pointer is kept, so a board must carry it
    // to be found and replaced.
    if (Node* old = Stage::inst()->GetChild("@preview")) old->Dispose();
    auto* board = New<Panel>();
    board->name = "@preview";
    board->SetSortingOrder(kOverEverything);
    Stage::inst()->AddChild(board);
    // Comes before the backdrop, which is drawn once at the size the board has by then.
    board->FillParent();
    auto* backdrop = New<Shape>();
    backdrop->DrawRect(board->size(), kBackdrop);
    board->AddChild(backdrop);
    return board;
}

Json ShowSideBySide(const std::vector<Exhibit>& exhibits) {
    // Checked before OpenBoard, so an empty sheet leaves the earlier preview standing.
    Require(!exhibits.empty(), "there is nothing to show");
    Panel* board = OpenBoard();
    const int count = static_cast<int>(exhibits.size());
    // Picks columns so that cells come out roughly square. Seven exhibits on a board of 540 by 960
    // give sqrt(7 * 540 / 960) = 1.98, so two columns; the rows round up to four, and a cell is
    // 270 by 240.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * board->width() / board->height())));
    const Vec2 cell = board->size() / Vec2(columns, (count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = cell * Vec2(i % columns, i / columns);
        const Vec2 room = cell - Vec2(0, kCaptionHeight);
        auto* frame = New<Panel>();
        // At least 1 each way, as the scale below divides by the frame's size.
        frame->SetSize(glm::max(exhibits[i].node->size(), 1.0f));
        frame->AddChild(exhibits[i].node);
        exhibits[i].node->CenterInParent();
        // Shrinks but never enlarges. In a cell of 270 by 240 the caption leaves 270 by 220, so an
        // exhibit of 540 by 400 gets min(1, 0.43, 0.473) = 0.43.
        frame->SetScale(std::min({1.0f, kCellFill * room.x / frame->width(), kCellFill * room.y / frame->height()}));
        frame->SetPosition(corner + (room - frame->size()) * 0.5f);
        board->AddChild(frame);

        auto* caption = New<Text>();
        caption->Apply("font", kCaptionHeight * 0.7f, Package::Shared());
        caption->SetText(exhibits[i].caption);
        caption->SetSize({cell.x, kCaptionHeight});
        caption->SetPosition(corner + Vec2(0, room.y));
        board->AddChild(caption);
    }
    Transition::AdvanceAll(kSettlingTime);
    return Json::Record();
}

// "KEY=JSON" is an override as a layout writes it, and a bare word a transition to play.
void Adjust(Panel& item, const std::string& word, const Package& package) {
    const size_t equals = word.find('=');
    if (Transition* transition = item.GetTransition(word)) return transition->Play();
    // The test for a missing "=" has to come first: npos + 1 wraps to 0, and the whole word would
    // be parsed as JSON.
    if (equals == word.npos || !item.Apply(word.substr(0, equals), Json::Parse(word.substr(equals + 1)), package)) {
        throw CommandError("the item has no \"{}\"", word.substr(0, equals));
    }
}

Json ShowItem(Arguments& arguments) {
    if (arguments.empty()) {
        // With no arguments the command clears the preview: OpenBoard disposes of the old board,
        // and the new one goes at once.
        OpenBoard()->Dispose();
        return Json::Record();
    }
    const auto package = Package::Borrow(arguments.Word());
    Panel* item = ItemBuilder::Build(*package, arguments.Word(), false);
    try {
        while (!arguments.empty()) Adjust(*item, arguments.Word(), *package);
    } catch (const CommandError&) {
        // The item has no parent yet, so it is disposed of here; the earlier preview is still up,
        // as OpenBoard comes later.
        item->Dispose();
        throw;
    }
    OpenBoard()->AddChild(item);
    item->size() == Stage::kDesignSize ? item->FillParent() : item->CenterInParent();
    Transition::AdvanceAll(kSettlingTime);
    return Json::Record();
}

Json ShowSheet(Arguments& arguments) {
    const std::string path = arguments.Word();
    arguments.End();
    const size_t slash = path.find('/');
    // Without a slash, substr(0, npos) is the whole word and every item of the package is shown;
    // "pack/cards" keeps only those whose layout names the file "cards".
    const auto package = Package::Borrow(path.substr(0, slash));
    std::vector<Exhibit> exhibits;
    for (const auto& [name, layout] : package->items().members()) {
        if (slash != path.npos && layout["file"].AsString() != path.substr(slash + 1)) continue;
        exhibits.push_back({name, ItemBuilder::Build(*package, name, false)});
    }
    return ShowSideBySide(exhibits);
}

Json ShowArt(Arguments& arguments) {
    const auto package = Package::Borrow(arguments.Word());
    arguments.End();
    std::vector<Exhibit> exhibits;
    for (const auto& [name, art] : package->art()) {
        auto* image = New<ui::Image>();
        image->Apply("art", name, *package);
        image->SetSize(art->size);
        exhibits.push_back({name, image});
    }
    return ShowSideBySide(exhibits);
}

}  // namespace

DRIVER_COMMAND("item", ShowItem);
DRIVER_COMMAND("sheet", ShowSheet);
DRIVER_COMMAND("art", ShowArt);

}  // namespace quindle::drive
