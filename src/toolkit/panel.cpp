/*
 * Keeps the child lists, spreads stage changes down the tree, finds what a touch hits, reads
 * layout overrides and packs the rows and columns of groups. Coming on stage enlists a panel for
 * UpdateAll, which advances its scroller, calls OnUpdate and afterwards drops the panels that have
 * left. Handlers run in the midst of this and may change the tree, so the loops that dispose,
 * resize, restage or update nodes go over a copy or by index.
 */
#include "toolkit/panel.h"

#include "engine/core/time.h"
#include "toolkit/layout/item_builder.h"
#include "toolkit/layout/values.h"
#include "toolkit/scroller.h"
#include "toolkit/text.h"
#include "toolkit/text/text_layout.h"

namespace quindle::ui {
namespace {

std::vector<Ref<Panel>>& UpdatedPanels() {
    static std::vector<Ref<Panel>> panels;
    return panels;
}

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
    const auto found = std::ranges::find_if(all, [name](const auto& each) { return each->name() == name; });
    return found == all.end() ? nullptr : found->get();
}

bool TakesNoRoom(Node& node) {
    if (!node.isShown()) return true;
    if (node.As<Text>()) return node.text().empty();
    return node.As<Image>() && node.As<Image>()->IsBlank();
}

}  // namespace

Panel::Panel() = default;
Panel::~Panel() = default;

void Panel::Dispose() {
    if (isDisposed()) return;
    RemoveFromParent();
    for (const auto& transition : _transitions) transition->Abandon();
    DisposeChildren();
    Node::Dispose();
}

void Panel::AddChildAt(Node* child, int index) {
    if (child->_parent == this) return SetChildIndex(child, index);
    child->RemoveFromParent();
    // Leaving the old parent can run handlers, and one of them may have disposed the child.
    if (child->isDisposed()) return;
    child->_parent = this;
    // The index holds only among children of equal sortingOrder, since the stable sort that
    // follows puts lower orders further back.
    _children.insert(_children.begin() + std::clamp(index, 0, childCount()), child);
    SortChildren();
    // This comes last, so that handlers find the child already in its place.
    child->SetOnStage(onStage());
}

void Panel::RemoveChild(Node* child) {
    if (child->_parent != this) return;
    std::erase(_children, child);
    child->_parent = nullptr;
    child->SetOnStage(false);
}

void Panel::DisposeChildren() {
    for (Node* child : std::vector(_children)) {
        if (!child->isDisposed()) Guarded("Disposing a node", [child] { child->Dispose(); });
        // One whose Dispose failed must still not point at this.
        RemoveChild(child);
    }
}

void Panel::SetChildIndex(Node* child, int index) {
    if (std::erase(_children, child) == 0) return;
    _children.insert(_children.begin() + std::clamp(index, 0, childCount()), child);
    SortChildren();
}

void Panel::SetChildOrder(std::vector<Node*> children) {
    if (std::ranges::is_permutation(children, _children)) _children = std::move(children);
}

void Panel::SortChildren() {
    if (!std::ranges::is_sorted(_children, {}, &Node::sortingOrder)) {
        std::ranges::stable_sort(_children, {}, &Node::sortingOrder);
    }
}

Node* Panel::GetChild(std::string_view name) const {
    // A group's own name is tried before its children, and the first match from the back wins.
    for (Node* child : _children) {
        if (child->name == name) return child;
        if (!child->_isGroup) continue;
        if (Node* found = static_cast<Panel*>(child)->GetChild(name)) return found;
    }
    return nullptr;
}

Controller* Panel::GetController(std::string_view name) const {
    return FindNamed(_controllers, name);
}

Transition* Panel::GetTransition(std::string_view name) const {
    return FindNamed(_transitions, name);
}

Vec2 Panel::contentShift() const {
    return _scroller ? -_scroller->shownPosition() : Vec2(0);
}

Node* Panel::HitTest(Vec2 point) {
    if (_clip && !Rect{{}, size()}.Contains(point)) return nullptr;
    Arrange();
    // Scrolled by 100, the shift is -100, so a touch at 30 falls on the content at 130.
    const Vec2 inContent = point - contentShift();
    for (auto each = _children.rbegin(); each != _children.rend(); ++each) {
        Node* child = *each;
        if (!child->isShown()) continue;
        const Vec2 local = child->LocalToParent().Unmap(inContent);
        // Tested before touchable, so even an untouchable hole ends the search and lets the touch
        // pass the whole panel, its own area included.
        if (child == _hole && Rect{{}, child->size()}.Contains(local)) return nullptr;
        if (!child->touchable()) continue;
        if (Node* hit = child->HitTest(local)) return hit;
    }
    return Node::HitTest(point);
}

bool Panel::Apply(std::string_view key, const Json& value, const Package& package) {
    if (const size_t dot = key.find('.'); dot != key.npos) {
        // "frmAward.btnTake.title" hands "btnTake.title" to frmAward, which splits it again; a
        // missing child gives false.
        Node* child = GetChild(key.substr(0, dot));
        return child && child->Apply(key.substr(dot + 1), value, package);
    }
    if (key == "title" || key == "icon") {
        // Here and not in Label: an item that extends a button may be bound as a plain panel.
        Node* child = GetChild(key);
        return child && child->Apply(key == "title" ? "text" : "art", value, package);
    }
    if (Controller* controller = GetController(key)) {
        controller->SetPage(value.AsInt());
    } else if (key == "clip") {
        _clip = value.IsBool() ? 0 : value.AsFloat();
    } else if (key == "scroll") {
        const bool vertical = ReadChoice(value, {"horizontal", "vertical"}) == 1;
        _scroller = std::make_unique<Scroller>(*this, vertical ? Vec2(0, 1) : Vec2(1, 0));
        // A scrolled panel also clips; a corner radius set before is kept.
        _clip = _clip.value_or(0);
    } else if (key == "hole") {
        _hole = GetChild(value.AsString());
        // GetChild also finds nodes inside groups, but HitTest compares the hole with direct
        // children only.
        Require(_hole && _hole->parent() == this, "the hole must be a direct child");
    } else if (key == "onTop") {
        _onTop = value.AsBool();
    } else {
        return Node::Apply(key, value, package);
    }
    return true;
}

void Panel::ConstructFromLayout(const Json& layout) {
    ItemBuilder::Fill(*this, layout);
}

void Panel::OnResized(Vec2 change) {
    for (Node* child : std::vector(_children)) {
        // When the panel grows by 100, an anchor of 0.5 moves the child by 50 and a stretch of 1
        // makes it 100 larger.
        child->_position += child->_anchor * change;
        child->_initialSize += child->_stretch * change;
        child->SetSize(child->_size + child->_stretch * change);
    }
}

// A handler on the way may move or dispose any of the nodes, this one included.
void Panel::SetOnStage(bool onStage) {
    if (_onStage == onStage) return;
    _onStage = onStage;
    // _updating tells that the panel is still listed, so leaving and returning before UpdateAll
    // tidies the list does not enter it twice.
    if (onStage && !std::exchange(_updating, true)) UpdatedPanels().push_back(this);
    for (const auto& transition : _transitions) transition->OnStageChanged(onStage);
    for (Node* child : std::vector(_children)) {
        // An earlier handler may have taken the child away or changed _onStage, so both are read
        // anew.
        if (child->_parent == this) child->SetOnStage(_onStage);
    }
    // Skipped when a handler has reversed the change meanwhile.
    if (_onStage == onStage) onStage ? OnAddedToStage() : OnRemovedFromStage();
}

void Panel::UpdateAll() {
    auto& panels = UpdatedPanels();
    // Goes by index, since OnUpdate may put panels on stage and so grow the vector, which would
    // break iterators. Those added are reached in this same pass.
    for (size_t i = 0; i < panels.size(); ++i) {
        Panel* panel = panels[i];
        if (!panel || !panel->onStage()) continue;
        if (panel->_scroller) panel->_scroller->Advance(Time::UnscaledDelta());
        Guarded("A UI update", [panel] { panel->OnUpdate(); });
    }
    // The assignment inside the test clears _updating for the panels dropped here, so that
    // SetOnStage can list them again.
    std::erase_if(panels, [](const Ref<Panel>& panel) { return !panel || !(panel->_updating = panel->onStage()); });
}

bool Group::Apply(std::string_view key, const Json& value, const Package& package) {
    if (key == "row" || key == "column") {
        _axis = key == "row" ? 0 : 1;
        _gap = value.AsFloat();
    } else if (key == "pack") {
        _pack = 0.5f * static_cast<float>(ReadChoice(value, {"start", "center", "end"}));
    } else {
        return Panel::Apply(key, value, package);
    }
    return true;
}

void Group::Arrange() {
    if (!_axis) return;
    const int axis = *_axis;
    std::vector<Node*> packed = children();
    std::erase_if(packed, [](Node* child) { return TakesNoRoom(*child); });
    if (axis == 0) FitTexts(packed);

    // A text that had to wrap leaves some of its box empty, which would push its neighbours away.
    const auto spareOf = [axis](Node* child) {
        const Text* text = axis == 0 ? child->As<Text>() : nullptr;
        return text ? text->width() - text->Layout().size.x : 0;
    };
    // Starts at minus one gap because each child adds one. Children of 40 and 60 with a gap of 10
    // make 110; in a row of 200 with _pack at 0.5 the first starts at 45.
    float length = -_gap;
    for (Node* child : packed) length += child->size()[axis] - spareOf(child) + _gap;
    float next = (size()[axis] - length) * _pack;
    for (Node* child : packed) {
        Vec2 position = child->position();
        const float spare = spareOf(child);
        position[axis] = next + child->origin()[axis] * child->size()[axis];
        // With 30 spare and centred words the box moves 15 to the left, so that the words
        // themselves start at next.
        if (spare > 0) position.x -= spare * child->As<Text>()->look().align.x;
        child->SetPosition(position);
        next += child->size()[axis] - spare + _gap;
    }
}

// Each text of a row is as wide as its words, as far as the others leave room.
void Group::FitTexts(const std::vector<Node*>& packed) {
    float room = width() + _gap, wanted = 0;
    for (Node* child : packed) {
        const Text* text = child->As<Text>();
        room -= _gap + (text ? 0 : child->width());
        if (text) wanted += text->NaturalWidth();
    }
    for (Node* child : packed) {
        // Texts of 80 and 120 in a room of 150 shrink to 60 and 90; with room to spare the factor
        // stays 1. Arrange measures the children after this, as the widths change here.
        if (Text* text = child->As<Text>()) text->SetWidth(text->NaturalWidth() * Clamp01(room / wanted));
    }
}

}  // namespace quindle::ui
