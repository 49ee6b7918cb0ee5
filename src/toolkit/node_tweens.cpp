/*
 * Each function reads the node's present value as the start and passes a setter that writes the
 * tweened values back to the node; two-dimensional values travel as a Vec3 whose z is 0.
 */
#include "toolkit/node_tweens.h"

namespace quindle::ui {

Tween TweenFade(Node* node, float alpha, float duration) {
    return Tweens::Value(node, node->alpha(), alpha, duration, [node](float value) { node->SetAlpha(value); });
}

Tween TweenScale(Node* node, Vec2 scale, float duration) {
    return Tweens::Vector(node, Vec3(node->scale(), 0), Vec3(scale, 0), duration,
                          [node](Vec3 value) { node->SetScale(Vec2(value)); });
}

Tween TweenMove(Node* node, Vec2 position, float duration) {
    return Tweens::Vector(node, Vec3(node->position(), 0), Vec3(position, 0), duration,
                          [node](Vec3 value) { node->SetPosition(Vec2(value)); });
}

}  // namespace quindle::ui
