/*
 * A label's caption lives in its "title" child; without one, reading gives "" and setting does
 * nothing.
 */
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

}  // namespace quindle::ui
