// The heads-up layer of the park, open for the whole visit. Its layout carries the counters and buttons; the window
// turns its pages, sells the toilet cleaner and teaches a new player to walk.
#pragma once

#include "bindings/Game/UIIdleMainFrame.h"
#include "game/screens/common/game_window.h"

namespace quindle {

class IdleMainWindow : public GameWindow<UI::Game::UIIdleMainFrame> {
public:
    IdleMainWindow();

    // Null outside the park.
    static IdleMainWindow* inst() { return _inst; }

    void JoinStore(bool isInStore) { ShowPage(isInStore ? Page::Store : Page::Walking); }
    void JoinToilet(bool joinToilet) { ShowPage(joinToilet ? Page::Toilet : Page::Walking); }

private:
    enum class Page { Walking, Store, Toilet };

    void InitView() override;
    void InitControl() override;
    void ShowPage(Page page);
    void HireCleaner(bool isRwd);

    void ShowGesture();
    void OnFirstMove();
    void OnMoneySucked(int hub);
    void HideGesture();
    void FollowJoystick();

    static inline Ref<IdleMainWindow> _inst;

    // In game time: the earliest that a touch takes the hint away.
    float _showGestureTimeEnd = 0;
};

}  // namespace quindle
