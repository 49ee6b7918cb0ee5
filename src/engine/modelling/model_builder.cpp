/*
 * Turns a model's nested lines into painted and placed pieces, which a MeshAssembler makes into
 * one mesh. AddItem walks the lists and gives each line to AddLine, which reads its words and, for
 * each copy, adds a shape or goes down into the lines inside. A Style passes down by value, so a
 * line changes only itself and what it holds. Assemble must come last, because shadows and tint
 * depend on all the pieces together.
 */
#include "engine/modelling/model_builder.h"

#include "engine/modelling/placement.h"
#include "engine/modelling/shapes.h"
#include "engine/render/mesh_assembler.h"

namespace quindle {
namespace {

constexpr int kDeepestNesting = 24;
// Shapes are a little darker towards their foot, which sets them off from one another.
constexpr float kFootShade = 0.93f;
constexpr float kLowestShadedShape = 0.25f;
// What counts as ground or trim, and what is large enough to need a shadow of its own.
constexpr float kGroundLevel = 0.31f;
constexpr float kNarrowestGround = 2.5f;
constexpr float kThickestMarking = 0.06f;
constexpr float kSmallestCaster = 0.85f;

using Recolouring = std::map<std::string, std::string>;

// What a line hands down to the lines inside it.
struct Style {
    // Leads from the line's own space to the model's; each copy multiplies its matrix on the
    // right.
    Mat4 matrix{1};
    // Chooses from lists of colours. The cycles of nested copies add up, until a used model starts
    // again from 0.
    int cycle = 0;
    std::string paint = "white";
    std::vector<Recolouring> recolourings;  // the innermost first
    Finish finish;
    float detail = 1;
    float longestEdge = 0;
    bool flat = false;
    bool glow = false;
    bool tinted = false;
    // Empty leaves the choice to AddShape. A value set on a group holds for the lines inside that
    // set none themselves.
    std::optional<bool> shadow;
    std::string library;
    int depth = 0;
};

// How one shape shares its colours among its triangles.
struct Pattern {
    int slicesPerStripe = 0;
    int stepsPerBand = 0;
    std::optional<char> uvAxis;
};

// A colour at the bottom of a shape and one at its top.
using Gradient = std::pair<Color, Color>;

// With "red/blue/green", cycle 4 wraps round to index 1, which is blue.
std::string Cycled(const std::string& list, int cycle) {
    const std::vector<std::string> choices = ShapeLine::Split(list, '/');
    return choices[cycle % choices.size()];
}

// Replacing "red" replaces its shades too: with red=blue, "red-" becomes "blue-".
Color Resolve(std::string name, const std::vector<Recolouring>& recolourings) {
    // Each recolouring works on the name that the one before it left: with red=blue inside and
    // blue=green outside, "red" ends as green.
    for (const Recolouring& recolouring : recolourings) {
        const size_t shade = std::min(name.find_first_of("+-:"), name.size());
        // An entry for the full name, such as "red-", goes before the one for its base, "red".
        if (const auto exact = recolouring.find(name); exact != recolouring.end()) {
            name = exact->second;
        } else if (const auto base = recolouring.find(name.substr(0, shade)); base != recolouring.end()) {
            const std::string& to = base->second;
            // Only a plain name can take over the shade. With red=blue+, "red-" becomes "blue+",
            // without a second sign.
            const bool hasShades = to.find_first_of("#+-:") == to.npos;
            name = hasShades ? to + name.substr(shade) : to;
        }
    }
    return Color::Parse(name);
}

// "red>blue/white" gives two gradients, red to blue and white to white, since a single colour is
// both the front and the back of its list.
std::vector<Gradient> ResolvePaint(const Style& style) {
    std::vector<Gradient> gradients;
    for (const std::string& choice : ShapeLine::Split(style.paint, '/')) {
        const std::vector<std::string> ends = ShapeLine::Split(choice, '>');
        Require(ends.size() <= 2, "a gradient has two colours");
        gradients.emplace_back(Resolve(ends.front(), style.recolourings), Resolve(ends.back(), style.recolourings));
    }
    return gradients;
}

// Takes the style words out of the line, so that they are not read as paint later. Detail
// multiplies what came from outside, and the flags for decal, flat, glow and tint can only be
// switched on. With both shadow words on a line, "noshadow" wins because it is read last.
void TakeStyle(ShapeLine& line, Style& style) {
    if (const auto material = line.TakeText("mat")) style.finish.material = "materials/" + *material;
    if (const auto texture = line.TakeText("tex")) style.finish.texture = "textures/" + *texture;
    if (const auto cell = line.TakeNumbers("cell", 2, 2)) {
        const float index = cell->front(), columns = cell->back();
        Require(columns >= 1 && index >= 0 && index < columns * columns, "cell takes an index and the atlas's columns");
        // Aims at the middle of the cell: index 6 in an atlas of 4 columns is column 2 of row 1,
        // so U is 2.5 / 4 = 0.625 and V is 1.5 / 4 = 0.375.
        style.finish.cellU = (std::fmod(index, columns) + 0.5f) / columns;
        style.finish.cellV = (std::floor(index / columns) + 0.5f) / columns;
    }
    style.detail *= line.TakeNumber("detail").value_or(1);
    if (const auto edge = line.TakeNumber("fine")) {
        Require(*edge >= 0.1f, "fine cannot be below 0.1");
        style.longestEdge = *edge;
    }
    style.finish.transparent |= line.TakeFlag("decal");
    style.flat |= line.TakeFlag("flat");
    style.glow |= line.TakeFlag("glow");
    style.tinted |= line.TakeFlag("tint");
    if (line.TakeFlag("shadow")) style.shadow = true;
    if (line.TakeFlag("noshadow")) style.shadow = false;
}

Pattern TakePattern(ShapeLine& line) {
    // The bare word means a width of 1. A missing or negative number gives 0, which switches the
    // pattern off and keeps Paint from dividing by it.
    const auto width = [&](std::string_view name) {
        return line.TakeFlag(name) ? 1 : std::max(0, static_cast<int>(line.TakeNumber(name).value_or(0)));
    };
    return {width("stripes"), width("bands"), line.TakeAxis("uv")};
}

// A picture covers the shape's extent as seen along an axis, and reads the right way round from either side.
Vec2 Project(Vec3 share, Vec3 facing, char axis) {
    if (axis == 'y') return {share.x, 1 - share.z};
    if (axis == 'x') return {facing.x > 0 ? share.z : 1 - share.z, 1 - share.y};
    return {facing.z > 0 ? 1 - share.x : share.x, 1 - share.y};
}

MeshPiece Paint(const Surface& surface, const Pattern& pattern, const Style& style) {
    const std::vector<Gradient> gradients = ResolvePaint(style);
    const Bounds extent = surface.Extent();
    const bool mapped = pattern.uvAxis || !style.finish.texture.empty();
    MeshPiece piece{.finish = style.finish};
    for (const Surface::Triangle& triangle : surface.triangles) {
        int choice = style.cycle;
        // With 2 slices to a stripe, slice 5 adds 2; from cycle 1 that makes 3, which among three
        // gradients is the first again.
        if (pattern.slicesPerStripe > 0) choice += triangle.slice / pattern.slicesPerStripe;
        if (pattern.stepsPerBand > 0) choice += triangle.band / pattern.stepsPerBand;
        const auto& [bottom, top] = gradients[choice % gradients.size()];
        // The sum is not normalised, as Project looks only at its signs.
        const Vec3 facing = triangle.corners[0].normal + triangle.corners[1].normal + triangle.corners[2].normal;
        // The finish belongs to the whole piece, so one see-through colour makes all of it
        // transparent.
        piece.finish.transparent |= bottom.a < 1 || top.a < 1;
        for (const auto& [position, normal] : triangle.corners) {
            // The lower limit avoids a division by zero for a shape that is flat along an axis. A
            // level plane gets a share of 0 there, and so the bottom colour.
            const Vec3 share = (position - extent.min) / glm::max(extent.size(), 1e-6f);
            piece.corners.push_back({.position = position,
                                     .normal = normal,
                                     .uv = mapped ? Project(share, facing, pattern.uvAxis.value_or('z')) : Vec2(),
                                     .color = Color32::From(Lerp(bottom, top, share.y)),
                                     .tinted = static_cast<uint8_t>(style.tinted ? 255 : 0),
                                     .glow = static_cast<uint8_t>(style.glow ? 255 : 0)});
        }
    }
    return piece;
}

// Works on the placed piece, so the foot is what lies lowest in the model, even on a shape that
// was turned over. Red and green fall to 0.93 there and blue only to 0.958, which makes the foot
// slightly bluish.
void ShadeFoot(MeshPiece& piece, const Bounds& extent) {
    if (extent.size().y < kLowestShadedShape) return;
    for (MeshVertex& corner : piece.corners) {
        const float shade = Lerp(kFootShade, 1.0f, InverseLerp(extent.min.y, extent.max.y, corner.position.y));
        corner.color = Color32::From(corner.color.ToColor() * Color{shade, shade, Lerp(shade, 1.0f, 0.4f)});
    }
}

// The top must lie below 0.31, and the shape must also be thin or wide. A slab of 3 by 0.2 by 3 at
// height 0 is ground; a box of 1 by 0.2 by 1 is not.
bool IsGround(const Bounds& extent) {
    const Vec3 size = extent.size();
    return extent.max.y < kGroundLevel && (size.y < kThickestMarking || std::max(size.x, size.z) > kNarrowestGround);
}

class ModelBuilder {
public:
    explicit ModelBuilder(const ModelFinder& finder) : _finder(finder) {}

    void AddItem(const Json& item, const Style& style);
    MeshData Assemble();

private:
    void AddLine(const std::string& text, std::span<const Json> inside, Style style);
    void AddShape(const Surface& surface, const Pattern& pattern, const Style& style);

    // Only a reference, so the finder must outlive the builder.
    const ModelFinder& _finder;
    // One stream serves all the lines in turn, so another copy early in the model changes the
    // numbers that later lines draw.
    RandomStream _chance;
    std::vector<MeshPiece> _pieces;
    Bounds _casters;
    bool _anyTinted = false;
    bool _shadowAskedFor = false;
};

void ModelBuilder::AddItem(const Json& item, const Style& style) {
    // Stops a model that would otherwise nest without end. Only AddLine raises the depth, so plain
    // lists within lists do not count.
    Require(style.depth < kDeepestNesting, "the model uses itself");
    const auto addLine = [&](const std::string& text, std::span<const Json> inside) {
        At(fmt::format("\"{}\"", text), [&] { AddLine(text, inside, style); });
    };
    if (item.IsString()) return addLine(item.AsString(), {});

    const std::span items(item.items());
    // A list that starts with a group line becomes that group, with the rest inside it. In other
    // lists each item stands alone and gets the same style.
    if (!items.empty() && items[0].IsString() && ShapeLine(items[0].AsString()).kind() == "group") {
        return addLine(items[0].AsString(), items.subspan(1));
    }
    for (const Json& each : items) AddItem(each, style);
}

void ModelBuilder::AddLine(const std::string& text, std::span<const Json> inside, Style style) {
    ShapeLine line(text);
    ++style.depth;
    if (line.kind() == "use") {
        Require(_finder != nullptr, "only a model in a library can use another");
        const UsedModel used = _finder(line.TakeName(), style.library);
        // The used model becomes the one item inside this line, and from here on goes the same way
        // as a group's content. Names within it are looked up in its own library.
        inside = {used.lines, 1};
        style.library = used.library;
    }
    // The options leave the line first, and BuildShape needs the detail found here. TakeRest
    // follows them, so that the loop below meets only placements, paint and recolourings.
    TakeStyle(line, style);
    LinePlacement placement(line);

    const bool isShape = line.kind() != "use" && line.kind() != "group";
    Require(isShape || !inside.empty(), "a group is the first line of a list, before the lines that it holds");
    const Pattern pattern = isShape ? TakePattern(line) : Pattern();
    Surface surface = isShape ? BuildShape(line, style.detail) : Surface();
    Require(!isShape || !surface.triangles.empty(), "the shape has no surface");
    // Done once, before the copies are placed, so a copy's scale stretches the divided edges too.
    if (style.longestEdge > 0) surface.Subdivide(style.longestEdge);
    if (style.flat) surface.Flatten();

    Recolouring recolouring;
    for (const std::string& word : line.TakeRest()) {
        // Placement is asked first, because a repeat such as "row=..." has an equals sign as well
        // and would pass for a recolouring.
        if (placement.Accept(word)) continue;
        const std::vector<std::string> sides = ShapeLine::Split(word, '=');
        if (sides.size() == 1) {
            style.paint = word;
            // Called only for its checks: a gradient of three colours fails on this line, even if
            // no shape inside uses the paint.
            ResolvePaint(style);
        } else if (!isShape && sides.size() == 2) {
            Color::Parse(sides[0]);
            recolouring[sides[0]] = sides[1];
        } else {
            throw ContentError("{} does not take \"{}\"", line.kind(), word);
        }
    }

    // The lowest point lets a standing copy rest on its foot. A group or a used model stands on
    // its own origin instead.
    for (const auto& [matrix, cycle] : placement.Copies(isShape ? surface.Extent().min.y : 0, _chance)) {
        Style placed = style;
        placed.matrix *= matrix;
        placed.cycle += cycle;
        if (isShape) AddShape(surface, pattern, placed);
        if (!recolouring.empty()) {
            // Goes in front as the innermost, so it is applied before those from outside.
            Recolouring& own = *placed.recolourings.emplace(placed.recolourings.begin());
            // Each copy settles on one choice: with red=blue/green, cycle 0 turns red to blue and
            // cycle 1 to green.
            for (const auto& [from, to] : recolouring) own[from] = Cycled(to, placed.cycle);
        }
        // A model looks the same wherever it is used: its own lists of colours start from their beginning.
        if (line.kind() == "use") placed.paint = Cycled(placed.paint, std::exchange(placed.cycle, 0));
        for (const Json& item : inside) AddItem(item, placed);
    }
}

// The order matters: Paint measures its gradient and picture in the shape's own space, while the
// foot's shade and the shadow go by the extent after the transform.
void ModelBuilder::AddShape(const Surface& surface, const Pattern& pattern, const Style& style) {
    MeshPiece& piece = _pieces.emplace_back(Paint(surface, pattern, style));
    piece.Transform(style.matrix);
    const Bounds extent = piece.Extent();
    if (!style.glow) ShadeFoot(piece, extent);
    // A shadow word decides first. Without one, a piece casts if it is opaque and not ground.
    piece.castsShadow = style.shadow.value_or(!piece.finish.transparent && !IsGround(extent));
    if (piece.castsShadow) _casters.Include(extent);
    _anyTinted |= style.tinted;
    _shadowAskedFor |= style.shadow.value_or(false);
}

MeshData ModelBuilder::Assemble() {
    Require(!_pieces.empty(), "the model has no shapes");
    const Vec3 size = _casters.size();
    // The casters are measured together: two cubes of 0.5 whose centres lie 2 apart span 2.5, so
    // both keep their shadows. Below 0.85 in every direction none does, unless a line asked for
    // one.
    const bool castsShadow = _shadowAskedFor || std::max({size.x, size.y, size.z}) >= kSmallestCaster;
    MeshAssembler assembler;
    for (MeshPiece& piece : _pieces) {
        piece.castsShadow &= castsShadow;
        // If no line asks for tint, the whole model takes it.
        if (!_anyTinted) {
            for (MeshVertex& corner : piece.corners) corner.tinted = 255;
        }
        assembler.Add(std::move(piece));
    }
    return assembler.Assemble();
}

}  // namespace

MeshData BuildModel(const Json& lines, const std::string& library, const ModelFinder& finder) {
    ModelBuilder builder(finder);
    builder.AddItem(lines, {.library = library});
    return builder.Assemble();
}

}  // namespace quindle
