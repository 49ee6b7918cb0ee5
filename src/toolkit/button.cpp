#include "toolkit/button.h"

#include "toolkit/graphic.h"

namespace quindle::ui {

std::string Label::text() const {
    const Node* title = GetChild("title");
    return title ? title->text() : std::string();
}

void Label::SetText(std::string_view text) {
    if (Node* title = GetChild("title")) title->SetText(text);
}

void Label::SetIcon(std::string_view art) {
    if (Graphic* icon = GetChild<Graphic>("icon")) icon->SetArt(art);
}

void Button::SetSelected(bool selected) {
    _selected = selected;
    if (Controller* controller = GetController("selected")) controller->SetPage(selected ? 1 : 0);
}

}  // namespace quindle::ui
