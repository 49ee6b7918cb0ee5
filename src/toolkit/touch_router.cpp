/*
 * Turns the frame's touch into begin, move, end and click calls on a path of nodes. Begin stores
 * the path and who heard it; moves and the end go to those listeners wherever the finger is by
 * then.
 */
#include "toolkit/touch_router.h"

#include "engine/input/input.h"
#include "toolkit/button.h"
#include "toolkit/stage.h"

namespace quindle::ui {
namespace {

std::vector<Ref<Node>> PathUnderFinger() {
    std::vector<Ref<Node>> path;
    for (Node* node = Stage::inst()->NodeAt(Input::position()); node; node = node->parent()) path.push_back(node);
    return path;
}

}  // namespace

void TouchRouter::Route() {
    if (Input::touchBegan()) {
        Begin();
    } else if (Input::touchEnded()) {
        End();
    } else if (Input::isTouching() && Input::delta() != Vec2(0)) {
        // The result is dropped, so a handler that stops one move does not shorten the path for
        // the next.
        Bubble(_following, &Node::onTouchMove);
    }
}

void TouchRouter::CancelClick() {
    // `_following` stays as it is: the listeners still get their moves and the end.
    _mayClick = false;
    if (Node* sunk = std::exchange(_sunk, nullptr)) sunk->_pressed = false;
}

void TouchRouter::Begin() {
    CancelClick();
    _pressed = PathUnderFinger();
    _mayClick = true;
    for (Node* node : _pressed) {
        // The path starts at the node that was hit, so the innermost sinking node wins.
        if (node->_sinks && !_sunk) _sunk = node;
        if (Window* window = node->As<Window>(); window && window->risesWhenTouched) window->BringToFront();
    }
    if (_sunk) _sunk->_pressed = true;
    _following = Bubble(_pressed, &Node::onTouchBegin);
}

// The click goes to whatever was under the finger both when it landed and when it lifted.
void TouchRouter::End() {
    Path clicked = std::exchange(_pressed, {});
    if (!_mayClick) clicked.clear();
    // Must follow the test above, as it clears `_mayClick`.
    CancelClick();
    const Path lifted = clicked.empty() ? Path() : PathUnderFinger();
    std::erase_if(clicked, [&lifted](Node* node) { return std::ranges::count(lifted, node, &Ref<Node>::get) == 0; });
    if (std::ranges::any_of(clicked, [](Node* node) { return node->As<Button>() || node->_sinks; })) {
        Button::clickSound();
    }
    Bubble(std::exchange(_following, {}), &Node::onTouchEnd);
    Bubble(clicked, &Node::onClick);
}

TouchRouter::Path TouchRouter::Bubble(const Path& path, TouchHandlers Node::*handlers) {
    Path heard;
    TouchEvent event{Input::position(), path.empty() ? nullptr : path.front().get()};
    for (size_t i = 0; i < path.size() && !event.stopped; ++i) {
        event.sender = path[i];
        if (!event.sender) continue;
        // Noted before the handler runs, so the node that stops the touch is among the listeners.
        heard.push_back(path[i]);
        (event.sender->*handlers)(event);
    }
    return heard;
}

}  // namespace quindle::ui
