// Items with a caption and a picture: their children named "title" and "icon".
#pragma once

#include "toolkit/panel.h"

namespace quindle::ui {

class Label : public Panel {
public:
    std::string text() const override;
    void SetText(std::string_view text) override;
    std::string title() const { return text(); }
    void SetTitle(std::string_view title) { SetText(title); }
};

// It takes touches in its whole box and sinks under the finger.
class Button : public Label {
public:
    Button() { _solid = _sinks = true; }

    // Plays the sound of every button's click; start-up sets it.
    static inline Action clickSound;
};

}  // namespace quindle::ui
