// Anything that has a place in the interface. The toolkit owns every node from New() until Dispose(); disposing a
// panel disposes its children.
//
// Lengths are layout units (the screen is at least 640 x 1136 of them) and y points down. A node's local coordinates
// start at its top left corner; global coordinates are pixels of the picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/json.h"
#include "toolkit/geometry.h"
#include "toolkit/touch.h"

namespace quindle::ui {

class Package;
class Painter;
class Panel;

// Where a child of a WorldPanel stands when it does not lie in the panel's plane.
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

class Node : public Object {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Leaves the parent and dies; the memory is freed when the frame ends. An override calls its base last.
    virtual void Dispose();
    bool isDisposed() const { return !IsAlive(); }

    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    std::string name;
    Panel* parent() const { return _parent; }
    void RemoveFromParent();
    // It hangs from the stage or from a world panel, visible or not.
    bool onStage() const { return _onStage; }

    // Where the origin lies in the parent.
    Vec2 position() const { return _position; }
    void SetPosition(Vec2 position);
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void SetX(float x) { SetPosition({x, y()}); }
    void SetY(float y) { SetPosition({x(), y}); }
    // The point that position() speaks of, and that stays put when the size changes: (0, 0) is the top left corner
    // and (1, 1) the bottom right. A layout's child has it at its anchor.
    Vec2 origin() const { return _origin; }
    // Added to the position by transitions, so that they work wherever the node stands.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }
    // The size that the layout gave it.
    Vec2 initialSize() const { return _initialSize; }
    float initialWidth() const { return _initialSize.x; }

    // It scales and turns about the pivot, which is the centre unless set.
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2(scale); }
    // Degrees, clockwise.
    float rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Multiplies the colours of the node and its children.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool grayed() const { return _grayed; }
    void SetGrayed(bool grayed) { _grayed = grayed; }
    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    // Visible, and not hidden by the page of a controller.
    bool isShown() const { return _visible && _onPage; }
    // When false, touches pass through the node and its children.
    bool touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    // Among siblings, a higher order is always in front.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // What a text shows, or the title of a label or button.
    virtual std::string text() const { return {}; }
    virtual void SetText(std::string_view) {}

    // Relations: these keep holding when the other node changes.
    void FillParent();
    void CenterInParent();
    void FollowSize(Node* other);
    void FollowCenter(Node* sibling);

    Affine LocalToParent() const;
    Vec2 LocalToGlobal(Vec2 point) const;
    Rect LocalToGlobal(const Rect& rect) const;
    Vec2 GlobalToLocal(Vec2 point) const;
    Rect GlobalToLocal(const Rect& rect) const;
    Vec2 globalPosition() const { return LocalToGlobal(_origin * _size); }
    Vec2 globalCenter() const { return LocalToGlobal(_size * 0.5f); }
    Rect globalRect() const { return LocalToGlobal(Rect{{}, _size}); }
    // The box in the parent, before scale, rotation and offset.
    Rect box() const { return {_position - _origin * _size, _size}; }

    // For the children of a WorldPanel: the distance behind the panel's plane, a pose of its own instead, and the
    // render layer (the panel's when not set).
    float z = 0;
    std::optional<WorldPose> worldPose;
    std::optional<int> layer;

    // A node takes touches when it has a handler or is solid, as buttons and filled shapes are. Each event then
    // bubbles up through its parents. Moves and the end go to the nodes that heard the begin.
    TouchHandlers onTouchBegin;
    TouchHandlers onTouchMove;
    TouchHandlers onTouchEnd;
    TouchHandlers onClick;
    Delegate<void()> onSizeChanged;
    Delegate<void()> onMoved;

    // The topmost node that takes a touch at this local point.
    virtual Node* HitTest(Vec2 point);
    // Sets one property of a layout (docs/ui.md). False for an unknown key; throws ContentError on a bad value.
    virtual bool Apply(std::string_view key, const Json& value, const Package& package);
    virtual void Paint(Painter&) {}

protected:
    virtual void OnAddedToStage() {}
    virtual void OnRemovedFromStage() {}
    virtual void OnResized(Vec2 /*change*/) {}
    virtual void SetOnStage(bool onStage);

    bool _solid = false;
    // It dips under the finger.
    bool _sinks = false;
    bool _isGroup = false;

private:
    friend class Panel;
    friend class ItemBuilder;
    friend class TouchRouter;
    friend class WorldPanel;

    Affine LocalToStage() const;
    Vec2 ParentSize() const;
    void ApplySize(const Json& value);
    void ApplyAnchor(Vec2 anchor);

    Panel* _parent = nullptr;
    Vec2 _position, _origin, _offset, _size, _initialSize;
    Vec2 _pivot{0.5f};
    Vec2 _scale{1};
    // The shares of a change of the parent's size that go into the position and into the size.
    Vec2 _anchor, _stretch;
    float _rotation = 0;
    float _alpha = 1;
    Color _tint;
    int _sortingOrder = 0;
    bool _visible = true;
    bool _onPage = true;
    bool _touchable = true;
    bool _grayed = false;
    bool _pressed = false;
    bool _onStage = false;
};

// Hands a node to the toolkit, which keeps it until it is disposed.
Node* Adopt(std::unique_ptr<Node> node);
// How many nodes are alive.
size_t NodeCount();

template <class T, class... Args>
T* New(Args&&... args) {
    return static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace quindle::ui
