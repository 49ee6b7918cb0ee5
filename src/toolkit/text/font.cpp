/*
 * Finds installed fonts through Fontconfig, shapes runs with HarfBuzz and draws glyphs with
 * FreeType. Font::For walks a short list of preferred families and then asks for any font with the
 * letter; Match opens each file once and keeps it. Shape gives glyph ids and places in ems, and
 * Rasterize turns such an id into a coverage bitmap, fattened and optionally outlined. The caches
 * are plain statics without locks, so calls must not overlap between threads.
 */
#include "toolkit/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>
#include <utility>

#include "engine/core/content_error.h"
#include "toolkit/string_source.h"

namespace quindle::ui {
namespace {

constexpr const char* kRoundedFamily = "Quicksand";
constexpr const char* kThaiFamily = "Noto Sans Thai";
// The rounded font is too thin for captions even in bold; the others are not.
constexpr float kRoundedFattening = 0.036f;
constexpr float kOtherFattening = 0.004f;
// The basic Latin letters, which English, the language of last resort, writes with.
constexpr std::u32string_view kLatinLetters = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

// The CJK families draw the same Han code points in regional shapes, so the language tag has to
// choose. Any tag not named here gets the simplified Chinese ones.
const char* HanFamily() {
    const std::string& language = Strings::Language();
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "ko") return "Noto Sans CJK KR";
    return language == "zh-tw" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

// The family's bold font if it has the letter, or else any font that does.
Font& Match(const char* family, char32_t letter) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> letters(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(letters.get(), letter);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters.get());
    // Fontconfig expects both substitutions before a match: the first applies the configured
    // aliases, the second fills in what is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    // The file name belongs to the found pattern and is valid while that lives.
    Require(found && FcPatternGetString(found.get(), FC_FILE, 0, &file) == FcResultMatch, "no font is installed");
    // One collection file can hold several fonts, so the index is part of the key below. It stays
    // 0 when the pattern has none.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);

    static std::map<std::pair<std::string, int>, Font> opened;
    const std::string path = reinterpret_cast<const char*>(file);
    // Opens the font just when the key is new. Map nodes do not move, so the references handed out
    // stay valid as more fonts are added.
    return opened.try_emplace({path, index}, path, index).first->second;
}

FT_Library Library() {
    // The library is not released, so fonts destroyed at exit can still close their faces.
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        Require(FT_Init_FreeType(&made) == 0, "FreeType does not start");
        return made;
    }();
    return library;
}

void GrowOutline(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    // The radius is in 64ths of a pixel: an outline of 2 pixels is 128.
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its stroke and frees the old one, which is why the handle comes in
    // by reference.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

// Takes the glyph.
GlyphBitmap Render(FT_Glyph glyph) {
    GlyphBitmap bitmap;
    // On success the outline is freed and the handle points to the bitmap; on failure it still
    // holds the outline. Either way one release at the end is right, and a failure returns an
    // empty bitmap.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        // FreeType measures the top upwards from the baseline while the corner counts downwards: a
        // top of 20 becomes -20.
        bitmap.corner = {drawn.left, -drawn.top};
        bitmap.size = {drawn.bitmap.width, drawn.bitmap.rows};
        for (int y = 0; y < bitmap.size.y; ++y) {
            // Rows in the buffer may be padded, so they are found by the pitch but copied by the
            // width, which leaves the coverage tightly packed.
            const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

// The stroke alone leaves the inside of fat strokes open.
void FillInside(GlyphBitmap& stroke, const GlyphBitmap& body) {
    for (int y = 0; y < body.size.y; ++y) {
        for (int x = 0; x < body.size.x; ++x) {
            // Both corners are measured from the same pen. With the body at (2, -20) and the
            // stroke at (0, -22), the body's first pixel falls on (2, 2) of the stroke.
            const Vec2i at = Vec2i(x, y) + body.corner - stroke.corner;
            if (at.x < 0 || at.y < 0 || at.x >= stroke.size.x || at.y >= stroke.size.y) continue;
            std::uint8_t& coverage = stroke.coverage[at.y * stroke.size.x + at.x];
            // The sum is an int, so it can pass 255 and be capped instead of wrapping round.
            coverage = std::min(coverage + body.coverage[y * body.size.x + x], 255);
        }
    }
}

}  // namespace

// The shaper is made with the font. The FreeType face stays null until a glyph is first drawn, so
// fonts used just for measuring do without it.
struct Font::Handles {
    hb_font_t* shaper = nullptr;
    FT_Face face = nullptr;
    float unitsPerEm = 1;
};

Font& Font::For(char32_t letter) {
    struct Family {
        const char* name;
        char32_t sample;
        Font* font = nullptr;
    };
    static std::vector<Family> families;
    static int version = -1;
    // A new version may mean another language or default font, so the list is rebuilt. Opened
    // fonts survive in Match and are found again there.
    if (std::exchange(version, Strings::Version()) != Strings::Version()) {
        families = {{kRoundedFamily, U'a'}, {"Noto Sans", U'a'}, {kThaiFamily, U'\u0e01'}, {HanFamily(), U'\u4e00'}};
        // Moves the Thai family from third place to the front; the rounded one and Noto Sans
        // follow in their order, and Han stays last.
        if (Strings::DefaultFont() == "th") std::rotate(families.begin(), families.begin() + 2, families.begin() + 3);
    }
    for (Family& family : families) {
        // A family is looked up when a letter first gets this far down the list.
        if (!family.font) family.font = &Match(family.name, family.sample);
        if (family.font->Has(letter)) return *family.font;
    }
    static std::map<char32_t, Font*> others;
    // Remembers the answer for the letter, since a Fontconfig match is slow. The font may still
    // lack the letter, so callers that care must ask Has.
    Font*& other = others[letter];
    if (!other) other = &Match("sans-serif", letter);
    return *other;
}

void Font::RequireInstalled() {
    if (FirstMissing(kLatinLetters)) {
        throw ContentError("The game needs a font to write with and finds none; run ./play.sh to install its fonts.");
    }
}

std::optional<char32_t> Font::FirstMissing(std::u32string_view letters) {
    // Fontconfig offers its best match even when no font has the letter, such as a font of music symbols, and a file
    // that it lists but that cannot be read has no glyphs at all: either way the letter would be drawn as a box.
    for (const char32_t letter : letters) {
        try {
            if (!For(letter).Has(letter)) return letter;
        } catch (const ContentError&) {
            // No usable font at all counts as the letter missing, so the caller gets an answer and
            // no exception.
            return letter;
        }
    }
    return std::nullopt;
}

Font::Font(const std::string& file, int index)
    : _handles(std::make_unique<Handles>()),
      _file(file),
      _index(index),
      _fattening(file.find(kRoundedFamily) != file.npos ? kRoundedFattening : kOtherFattening) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    _handles->shaper = hb_font_create(face);
    _handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The shaper holds its own reference to the face, and the face to the blob, so these two can
    // be let go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(_handles->shaper);
    if (_handles->face) FT_Done_Face(_handles->face);
}

bool Font::Has(char32_t letter) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper, letter, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()),
                        0, -1);
    // Script, direction and language are guessed from the letters, so a run should not mix
    // scripts.
    hb_buffer_guess_segment_properties(buffer.get());
    // Joined letters would be fattened into one blot.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // Positions come in font units: 600 of 1000 become 0.6 em. HarfBuzz counts y upwards,
        // hence the minus. The cluster is an index into the run, and glyphs need not match letters
        // one to one.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / _handles->unitsPerEm,
                          Vec2(places[i].x_offset, -places[i].y_offset) / _handles->unitsPerEm});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(std::uint32_t id, float pixelsPerEm, float weight, float outline) {
    FT_Face& face = _handles->face;
    if (!face && FT_New_Face(Library(), _file.c_str(), _index, &face) != 0) return {};
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kSubpixels), 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};

    // At 100 pixels per em and weight 1 the rounded font grows by 0.036 * 100 * 64, about 230
    // subpixels or 3.6 pixels.
    const FT_Pos fatter = std::lround(_fattening * weight * pixelsPerEm * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, fatter);
    // Emboldening leaves the bottom edge where it was and grows upwards, so half of it is taken
    // back to keep the glyph centred on its line.
    FT_Outline_Translate(&face->glyph->outline, 0, -fatter / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    GlyphBitmap body = Render(glyph);
    // Render used up the first copy, so the stroke needs another from the slot, which still holds
    // the fattened outline.
    if (outline <= 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) return body;
    GrowOutline(glyph, outline);
    GlyphBitmap stroke = Render(glyph);
    FillInside(stroke, body);
    return stroke;
}

}  // namespace quindle::ui
