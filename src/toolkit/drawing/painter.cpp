#include "toolkit/panel.h"
#include "toolkit/text.h"

// TODO: draw once the renderer is there.
void quindle::ui::Panel::Paint(Painter&) {}
void quindle::ui::Graphic::Paint(Painter&) {}
void quindle::ui::Text::Paint(Painter&) {}
