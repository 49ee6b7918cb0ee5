// Counts upwards over time and calls back once for every whole number it passes, however fast it runs. It is a
// handle: dropping it does not stop the count, which ends by itself when the callback's owner dies.
#pragma once

#include "engine/tween/tween.h"

namespace quindle {

class TweenTraverser {
public:
    // Reversed, the callback gets `to` minus each number.
    static TweenTraverser To(int from, int to, float dur, Callback<void(int)> OnTick, Ease ease = Ease::Linear,
                             bool Reverse = false);

    // Starts afresh with the same callback.
    void Traverse(int from, int to, float dur);
    void Kill(bool complete = false) const { _tlTraverser.Kill(complete); }
    bool IsActive() const { return _tlTraverser.IsActive(); }

private:
    Callback<void(int)> _calleeTurn;
    bool _isReverse = false;
    Tween _tlTraverser;
};

}  // namespace quindle
