#include "game/screens/offers/buff_fader.h"

#include "foundation/texts/game_text.h"

namespace quindle {

std::string BuffFader::TimeText(float secondsLeft) {
    return GameTool::FormatSecond(static_cast<uint32_t>(std::max(secondsLeft, 0.0f)));
}

void BuffFader::ShowUp() {
    if (std::exchange(_showup, true)) return;
    GetTransition("tlFadeOut")->Stop();
    SetVisible(true);
    GetTransition("tlFadeIn")->Play();
}

void BuffFader::Revoke() {
    _showup = false;
    GetTransition("tlFadeIn")->Stop();
    // Hidden at the end, so that it neither takes touches nor keeps its place in a column.
    GetTransition("tlFadeOut")->Play({this, [this] { SetVisible(false); }});
}

}  // namespace quindle
