// Tweens of a node, from where it is now. They belong to the node and run on game time unless told otherwise.
#pragma once

#include "engine/tween/tween.h"
#include "toolkit/node.h"

namespace quindle::ui {

Tween TweenFade(Node* node, float alpha, float duration);
Tween TweenScale(Node* node, Vec2 scale, float duration);
Tween TweenMove(Node* node, Vec2 position, float duration);

}  // namespace quindle::ui
