/*
 * Keeps the living nodes in one map that owns them, and works out where each stands and how large
 * it is. Layout values arrive through Apply, which looks up a setter by key; lengths and anchors
 * are resolved against the parent's size at that moment. Position and size changes are announced
 * through delegates, on which the follow relations rest. Coordinates are converted by chaining
 * each node's map with those of its parents.
 */
#include "toolkit/node.h"

#include <charconv>
#include <unordered_map>

#include "toolkit/layout/values.h"
#include "toolkit/package.h"

namespace quindle::ui {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedDrop = 4;

// Never destructed: widgets may reach for singletons in their destructors.
auto& LivingNodes() {
    static auto* nodes = new std::unordered_map<const Node*, std::unique_ptr<Node>>;
    return *nodes;
}

// A length is a share of the parent's plus some units.
struct RelativeLength {
    float share = 0;
    float units = 0;
};

float ReadNumber(std::string_view text) {
    // from_chars does not accept a leading plus, which "50%+10" would leave here. The whole text
    // must be read, so "12px" throws.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(error == std::errc() && end == text.data() + text.size(), "expected a length such as \"100%-40\"");
    return number;
}

// "100%-40" gives a share of 1 and -40 units, which is 600 in a parent 640 wide. A plain number
// has no share, and a string must contain a percent sign.
RelativeLength ReadLength(const Json& value) {
    if (value.IsNumber()) return {0, value.AsFloat()};
    const std::string_view text = value.AsString();
    const size_t percent = text.find('%');
    Require(percent != text.npos, "expected a length such as \"100%-40\"");
    const std::string_view rest = text.substr(percent + 1);
    return {ReadNumber(text.substr(0, percent)) / 100, rest.empty() ? 0 : ReadNumber(rest)};
}

}  // namespace

Node* Adopt(std::unique_ptr<Node> node) {
    Node* adopted = node.get();
    LivingNodes().emplace(adopted, std::move(node));
    return adopted;
}

size_t NodeCount() {
    return LivingNodes().size();
}

void Node::Dispose() {
    // A second call does nothing.
    if (isDisposed()) return;
    RemoveFromParent();
    MarkDead();
    // Ownership moves out of the map, so NodeCount() drops at once while the memory lasts until
    // the frame ends. Code further up the call stack may still be running in this node.
    if (auto entry = LivingNodes().extract(this)) FreeAtFrameEnd(std::move(entry.mapped()));
}

void Node::RemoveFromParent() {
    if (_parent) _parent->RemoveChild(this);
}

void Node::SetOnStage(bool onStage) {
    if (_onStage == onStage) return;
    // Set before the hooks run, so that they already see the new state.
    _onStage = onStage;
    onStage ? OnAddedToStage() : OnRemovedFromStage();
}

void Node::SetPosition(Vec2 position) {
    _position = position;
    onMoved();
}

void Node::SetSize(Vec2 size) {
    const Vec2 change = size - _size;
    // Without this stop, two nodes that follow each other's size would call one another forever.
    if (change == Vec2(0)) return;
    _size = size;
    // The node adjusts itself before its listeners hear of the change.
    OnResized(change);
    onSizeChanged();
}

void Node::SetSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) != order && _parent) _parent->SortChildren();
}

Vec2 Node::ParentSize() const {
    return _parent ? _parent->size() : Vec2(0);
}

void Node::FillParent() {
    // Later changes of the parent's size go wholly into the size and not into the position.
    // Without a parent the size becomes 0, so the node has to be added first.
    _anchor = _origin = Vec2(0);
    _stretch = Vec2(1);
    SetPosition({0, 0});
    SetSize(ParentSize());
}

void Node::CenterInParent() {
    _anchor = _origin = Vec2(0.5f);
    SetPosition(ParentSize() * 0.5f);
}

void Node::FollowSize(Node* other) {
    const Action follow(this, [this, other] { SetSize(other->size()); });
    other->onSizeChanged.Add(follow);
    follow();
}

void Node::FollowCenter(Node* sibling) {
    // With the sibling's anchor, both move by the same share when the parent is resized. The
    // centre is in the parent's coordinates, so the two need the same parent.
    _anchor = sibling->_anchor;
    _origin = Vec2(0.5f);
    const Action follow(this, [this, sibling] { SetPosition(sibling->box().center()); });
    // A sibling that grows from one side moves its centre without moving.
    sibling->onMoved.Add(follow);
    sibling->onSizeChanged.Add(follow);
    follow();
}

Affine Node::LocalToParent() const {
    const Vec2 scale = _pressed ? _scale * kPressedScale : _scale;
    Affine map{{scale.x, 0}, {0, scale.y}};
    if (_rotation != 0) {
        const Vec2 turn(std::cos(_rotation * kDegToRad), std::sin(_rotation * kDegToRad));
        map.x = turn * scale.x;
        map.y = Vec2(-turn.y, turn.x) * scale.y;
    }
    const Vec2 pivot = _pivot * _size;
    // Chosen so that the pivot stays put under scale and rotation. A 100 x 40 box at (10, 10) with
    // scale 2 has its pivot at (50, 20), which maps to (100, 40); the shift is then (-40, -10) and
    // the centre remains at (60, 30).
    map.shift = box().position + _offset + pivot - map(pivot);
    if (_pressed) map.shift.y += kPressedDrop;
    return map;
}

Affine Node::LocalToStage() const {
    Affine map = LocalToParent();
    for (const Panel* panel = _parent; panel; panel = panel->_parent) {
        // The content shift is in the panel's own units, so it has to be added before the panel's
        // map is applied.
        map.shift += panel->contentShift();
        map = panel->LocalToParent() * map;
    }
    return map;
}

Vec2 Node::LocalToGlobal(Vec2 point) const {
    return LocalToStage()(point);
}

Rect Node::LocalToGlobal(const Rect& rect) const {
    const Affine map = LocalToStage();
    // Half the upright box that encloses the mapped rectangle: 100 x 20 turned by 90 degrees
    // reaches 10 across and 50 down.
    const Vec2 reach = (glm::abs(map.x) * rect.size.x + glm::abs(map.y) * rect.size.y) * 0.5f;
    return {map(rect.center()) - reach, reach * 2.0f};
}

Vec2 Node::GlobalToLocal(Vec2 point) const {
    return LocalToStage().Unmap(point);
}

Rect Node::GlobalToLocal(const Rect& rect) const {
    return Rect::Between(GlobalToLocal(rect.position), GlobalToLocal(rect.end()));
}

Node* Node::HitTest(Vec2 point) {
    if (!Rect{{}, _size}.Contains(point)) return nullptr;
    // A node that is not solid and has no touch handler gives null, even for a point inside it.
    return _solid || onClick || onTouchBegin || onTouchMove || onTouchEnd ? this : nullptr;
}

void Node::ApplySize(const Json& value) {
    // These defaults stand for "fill". A single length serves for both width and height.
    RelativeLength width{1, 0}, height{1, 0};
    if (value.IsArray()) {
        Require(value.size() == 2, "expected [width, height]");
        width = ReadLength(value[0]);
        height = ReadLength(value[1]);
    } else if (value != Json("fill")) {
        width = height = ReadLength(value);
    }
    _stretch = {width.share, height.share};
    _initialSize = _stretch * ParentSize() + Vec2(width.units, height.units);
    SetSize(_initialSize);
}

void Node::ApplyAnchor(Vec2 anchor) {
    // The distance from the anchor is kept, so "at" and "anchor" may come in either order: in a
    // parent 640 wide, -20 with anchor 1 ends at 620 both ways. The origin is overwritten, so
    // "origin" has to be applied after "anchor".
    const Vec2 at = _position - _anchor * ParentSize();
    _anchor = _origin = anchor;
    SetPosition(_anchor * ParentSize() + at);
}

bool Node::Apply(std::string_view key, const Json& value, const Package&) {
    using Setter = void (*)(Node&, const Json&);
    // Built once, on the first call. Being written inside a member function, the lambdas may reach
    // the private fields.
    static const std::unordered_map<std::string_view, Setter> kSetters = {
        {"at", [](Node& n, const Json& v) { n.SetPosition(n._anchor * n.ParentSize() + ReadPair(v)); }},
        {"anchor", [](Node& n, const Json& v) { n.ApplyAnchor(ReadPoint(v)); }},
        {"origin", [](Node& n, const Json& v) { n._origin = ReadPoint(v); }},
        {"size", [](Node& n, const Json& v) { n.ApplySize(v); }},
        {"pivot", [](Node& n, const Json& v) { n._pivot = ReadPoint(v); }},
        {"scale", [](Node& n, const Json& v) { n._scale = ReadPair(v); }},
        {"rotation", [](Node& n, const Json& v) { n._rotation = v.AsFloat(); }},
        {"alpha", [](Node& n, const Json& v) { n._alpha = v.AsFloat(); }},
        {"tint", [](Node& n, const Json& v) { n._tint = Package::ReadColor(v); }},
        {"grayed", [](Node& n, const Json& v) { n._grayed = v.AsBool(); }},
        {"visible", [](Node& n, const Json& v) { n._visible = v.AsBool(); }},
        {"touchable", [](Node& n, const Json& v) { n._touchable = v.AsBool(); }},
        {"solid", [](Node& n, const Json& v) { n._solid = v.AsBool(); }},
        {"sinks", [](Node& n, const Json& v) { n._sinks = v.AsBool(); }},
    };
    const auto setter = kSetters.find(key);
    if (setter == kSetters.end()) return false;
    setter->second(*this, value);
    return true;
}

}  // namespace quindle::ui
