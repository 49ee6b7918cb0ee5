// The system's fonts: finding one for a letter, shaping a run with it and drawing its glyphs. Lengths are in ems.
// Fonts are opened on first use and stay for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quindle::ui {

struct ShapedGlyph {
    std::uint32_t id = 0;
    // The index of its first letter in the run.
    size_t letter = 0;
    float advance = 0;
    Vec2 offset;
};

struct GlyphBitmap {
    // From the pen on the baseline to the top left pixel.
    Vec2i corner;
    Vec2i size;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // The default font if it has the letter, else the best one that does. Throws ContentError when there are no fonts.
    static Font& For(char32_t letter);
    // Throws a ContentError, one sentence for the player, when no font of the system has the Latin letters.
    static void RequireInstalled();
    // The first of the letters that no font of the system has, or nothing when every one of them can be written.
    static std::optional<char32_t> FirstMissing(std::u32string_view letters);

    Font(const std::string& file, int index);
    ~Font();

    bool Has(char32_t letter) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
    // How much a weight of 1 fattens its strokes.
    float fattening() const { return _fattening; }
    // `outline` is in pixels, and grows the glyph by that much all round.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float weight, float outline);

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    std::string _file;
    int _index;
    float _fattening;
};

}  // namespace quindle::ui
