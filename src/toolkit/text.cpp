/*
 * Turns a source string into shaped pieces and fits them into the node's box. The text is
 * translated and its placeholders filled, then parsed and shaped into a cache, and the layout is
 * made from that cache for the current size. Changes to the words or the look through the methods
 * here drop the cache, while a new size repeats just the fitting.
 */
#include "toolkit/text.h"

#include "toolkit/layout/values.h"
#include "toolkit/markup_parser.h"
#include "toolkit/package.h"
#include "toolkit/string_source.h"
#include "toolkit/text/text_layout.h"

namespace quindle::ui {

// Made when the text is first measured or drawn, and dropped when it changes.
struct Text::Cache {
    // The version of the string source that the pieces were shaped under; a different one makes
    // them stale.
    int version = 0;
    std::vector<Piece> pieces;
    float naturalWidth = 0;
    std::optional<Vec2> box;
    TextLayout layout;
};

// Both are defined here because destroying the cache pointer needs the complete Cache, which the
// header merely declares.
Text::Text() = default;
Text::~Text() = default;

std::string Text::text() const {
    std::string text = _fromLayout && _translates ? Strings::Translate(_source) : _source;
    // Text set by code keeps its braces as long as no variable has been set.
    if (!_fromLayout && _vars.empty()) return text;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        const size_t equals = inside.find('=');
        const auto var = _vars.find(inside.substr(0, equals));
        // With n set to 3, "{n=5} left" becomes "3 left"; without it, "5 left". An unset "{n}"
        // without a fallback stays as written.
        std::string value = equals == inside.npos ? "{" + inside + "}" : inside.substr(equals + 1);
        if (var != _vars.end()) value = var->second;
        text.replace(open, close - open + 1, value);
        // Steps over the inserted value, so braces inside it are not expanded again and a
        // placeholder that stays as written cannot loop forever.
        open += value.size();
    }
    return text;
}

void Text::SetText(std::string_view text) {
    if (!_fromLayout && text == _source) return;
    _source = text;
    _fromLayout = false;
    _cache.reset();
}

void Text::SetVar(std::string_view name, std::string_view value) {
    _vars[std::string(name)] = value;
    _cache.reset();
}

Text::Cache& Text::Shaped() const {
    if (_cache && _cache->version == Strings::Version()) return *_cache;
    const SpanStyle plain{_look.fontSize, {}, _look.underlined};
    const std::vector<Span> spans = _rich ? ParseSpans(MarkupParser::inst()->Parse(text()), plain)
                                          : std::vector{Span{DecodeUtf8(text()), {}, plain}};
    _cache = std::make_unique<Cache>();
    _cache->version = Strings::Version();
    _cache->pieces = ShapeSpans(spans, _look.weight, _package ? *_package : Package::Shared());
    // Fitted in a box so large that the words need neither wrap nor shrink.
    _cache->naturalWidth = FitText(_cache->pieces, _look, Vec2(1e6f)).size.x;
    return *_cache;
}

float Text::NaturalWidth() const {
    return Shaped().naturalWidth;
}

const TextLayout& Text::Layout() const {
    Cache& cache = Shaped();
    // A fresh cache has no box, which differs from any size, so its first use always fits.
    if (std::exchange(cache.box, size()) != size()) cache.layout = FitText(cache.pieces, _look, size());
    return cache.layout;
}

bool Text::Apply(std::string_view key, const Json& value, const Package& package) {
    if (key == "text" || key == "rich") {
        _source = value.AsString();
        _fromLayout = true;
    } else if (key == "translate") {
        _translates = value.AsBool();
    } else if (key == "font") {
        _look.fontSize = value.AsFloat();
    } else if (key == "weight") {
        _look.weight = value.AsFloat();
    } else if (key == "color") {
        _look.color = ReadGradient(value);
    } else if (key == "outline") {
        _look.outline = ReadBand(value);
    } else if (key == "shadow") {
        _look.shadow = ReadBand(value);
    } else if (key == "align") {
        _look.align = ReadPoint(value);
    } else if (key == "wrap") {
        _look.wraps = value.AsBool();
    } else if (key == "underline") {
        _look.underlined = value.AsBool();
    } else {
        return Node::Apply(key, value, package);
    }
    _cache.reset();
    return true;
}

}  // namespace quindle::ui
