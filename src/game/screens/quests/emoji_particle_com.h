// A like or a dislike that pops up over a point of the world and flies off the screen.
#pragma once

#include "bindings/Game/UIEmojiParticleCom.h"

namespace quindle {

class UIEmojiParticleCom : public UI::Game::UIEmojiParticleCom {
public:
    static void Play(Vec3 worldPos, bool isUnlike);

private:
    void Show(Vec2 globalPos);
    void FlyOff();

    bool _isUnlike = false;
};

}  // namespace quindle
