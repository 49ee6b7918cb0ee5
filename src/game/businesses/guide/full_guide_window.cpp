/*
 * Holds the player's joystick while the guide is shown and moves the hole and the finger to the
 * places it is given.
 */
#include "game/businesses/guide/full_guide_window.h"

#include "game/park/avatar/park_player.h"

namespace quindle {

REGISTER_WINDOW(FullGuideWindow);

void FullGuideWindow::InitControl() {
    if (auto* player = ParkPlayer::inst()) player->LockJoystick(BreakJoyStickType::UI_GUIDE);
}

void FullGuideWindow::Dispose() {
    if (auto* player = ParkPlayer::inst()) player->UnlockJoystick(BreakJoyStickType::UI_GUIDE);
    GameWindow::Dispose();
}

void FullGuideWindow::UpdateMask(const ui::Rect& rect) {
    if (!skin()) return;
    // The rectangle comes in screen coordinates, but the mask is placed in the skin's own, so it
    // is converted first.
    const ui::Rect hole = skin()->GlobalToLocal(rect);
    skin()->gpMask->SetSize(hole.size);
    skin()->gpMask->SetPosition(hole.position);
}

void FullGuideWindow::SetFingerPos(Vec2 pos) {
    if (skin()) skin()->comFinger->SetPosition(skin()->GlobalToLocal(pos));
}

}  // namespace quindle
