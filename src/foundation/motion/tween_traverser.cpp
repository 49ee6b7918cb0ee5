#include "foundation/motion/tween_traverser.h"

namespace quindle {

TweenTraverser TweenTraverser::To(int from, int to, float dur, Callback<void(int)> OnTick, Ease ease, bool Reverse) {
    TweenTraverser traverser;
    traverser._calleeTurn = std::move(OnTick);
    traverser._isReverse = Reverse;
    traverser.Traverse(from, to, dur);
    traverser._tlTraverser.SetEase(ease);
    return traverser;
}

void TweenTraverser::Traverse(int from, int to, float dur) {
    _tlTraverser.Kill();
    const int last = std::max(from, to);
    // The buoy marks the last number passed. It never goes back or beyond the end, whatever the ease does.
    auto passUpTo = [turn = _calleeTurn, isReverse = _isReverse, to, last, _buoy = from - 1](int reached) mutable {
        while (_buoy < std::min(reached, last)) {
            ++_buoy;
            turn(isReverse ? to - _buoy : _buoy);
        }
    };
    _tlTraverser = Tweens::Integer(nullptr, from, last, dur, std::move(passUpTo));
}

}  // namespace quindle
