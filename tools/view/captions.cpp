/*
 * Renders a caption with FreeType and pastes it over the bottom rows of a picture. The font is
 * looked up through Fontconfig on the first call and the result is kept, a failure included, so
 * later captions don't search again.
 */
#include "view/captions.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace quindle::view {
namespace {

constexpr int kLetterHeight = 13;
constexpr int kStripHeight = 19;
constexpr int kMargin = 5;
constexpr Color kStrip = Color::Hex(0x262838);

FT_Face OpenFont() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans")), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcResult result;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    FcChar8* file = nullptr;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The order matters, as each test relies on those before it. The file name belongs to the
    // found pattern, which therefore has to live until the face is open.
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || FT_Init_FreeType(&library) ||
        FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face)) {
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, kLetterHeight);
    return face;
}

}  // namespace

void WriteCaption(Image& picture, std::string_view text) {
    static const FT_Face font = OpenFont();
    Image strip(picture.width, kStripHeight, Color32::From(kStrip));
    int pen = kMargin;
    for (const char letter : text) {
        if (!font || FT_Load_Char(font, letter, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& bitmap = font->glyph->bitmap;
        Image glyph(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                // Rows are stepped by pitch, which may exceed the width. Coverage 0 gives the
                // strip's own colour, so the glyph's box doesn't show.
                glyph.At(x, y) = Color32::From(Lerp(kStrip, Color(), bitmap.buffer[y * bitmap.pitch + x] / 255.0f));
            }
        }
        // The baseline lies at row 19 - 5 = 14, so a glyph reaching 9 pixels above it starts in
        // row 5.
        strip.Paste(glyph, pen + font->glyph->bitmap_left, kStripHeight - kMargin - font->glyph->bitmap_top);
        // FreeType gives the advance in 64ths of a pixel: 448 moves the pen by 7.
        pen += static_cast<int>(font->glyph->advance.x / 64);
    }
    picture.Paste(strip, 0, picture.height - kStripHeight);
}

}  // namespace quindle::view
