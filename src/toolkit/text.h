// Words in a box. They wrap where the box is high enough and shrink until they fit, so nothing is ever cut off.
// A layout's text is translated by the string source; what code sets is shown as it stands.
#pragma once

#include <map>
#include <memory>

#include "toolkit/graphic.h"

namespace quindle::ui {

struct TextLayout;

struct TextLook {
    float fontSize = 30;
    // How much fatter than the font the strokes are; 1 is the usual.
    float weight = 1;
    Gradient color;
    Band outline;
    Band shadow;
    // Where the lines lie in the box, from (0, 0) at the top left to (1, 1).
    Vec2 align{0.5f};
    bool wraps = true;
    bool underlined = false;
};

class Text : public Node {
public:
    Text();
    ~Text() override;

    std::string text() const override;
    void SetText(std::string_view text) override;
    // Fills "{name}" or "{name=fallback}" in the text. It shows at once.
    void SetVar(std::string_view name, std::string_view value);
    void SetColor(Color color) { _look.color = {color, color}; }

    const TextLook& look() const { return _look; }
    // The width that it takes on one line, unshrunk.
    float NaturalWidth() const;
    const TextLayout& Layout() const;

    bool Apply(std::string_view key, const Json& value, const Package& package) override;
    void Paint(Painter& painter) override;

protected:
    bool _rich = false;

private:
    friend class ItemBuilder;
    struct Cache;

    Cache& Shaped() const;

    std::string _source;
    bool _fromLayout = false;
    bool _translates = true;
    std::map<std::string, std::string, std::less<>> _vars;
    TextLook _look;
    std::shared_ptr<const Package> _package;
    mutable std::unique_ptr<Cache> _cache;
};

// Text with markup: [color=#ff0000], [size=40], [u], [img]gem[/img] and the same as <font>, <u>, <img> and <br>.
class RichText : public Text {
public:
    RichText() { _rich = true; }
};

}  // namespace quindle::ui
