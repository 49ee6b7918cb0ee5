/*
 * Loads a piece of SVG art by name and returns it as one self-contained text with its size.
 * FlattenSvg starts Load, which parses the art, refuses elements that cannot be drawn, spaces out
 * arc flags, expands uses and renames gradients. Load then calls itself for the art behind each
 * image and copies the finished result into the outer document. Replaced elements become groups,
 * so their content keeps its place.
 */
#include "toolkit/layout/svg_source.h"

#include <charconv>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/content_error.h"

namespace quindle::ui {
namespace {

constexpr int kDeepestImage = 8;
constexpr int kMostUses = 2000;

using SourceOf = std::function<std::string(std::string_view)>;

// The corner starts at -1 so that a missing viewBox fails the check. The four numbers must be
// parted by spaces: at a comma the stream fails, the size stays 0 and the art is refused.
Vec2 SizeOf(pugi::xml_node root) {
    Vec2 corner(-1), size(0);
    std::istringstream(root.attribute("viewBox").value()) >> corner.x >> corner.y >> size.x >> size.y;
    Require(corner == Vec2(0) && size.x > 0 && size.y > 0, "art needs a viewBox that starts at 0 0");
    return size;
}

// Makes the element a group that places its content as its x, y and transform did.
void TurnIntoGroup(pugi::xml_node element, Vec2 shift = {}, float scale = 1) {
    // Built before the attributes it reads are removed. The element's own transform stays
    // outermost, then comes the shift, then the scale. Attributes not in the list below, such as
    // fill, remain and are inherited by the content.
    const std::string transform =
        fmt::format("{} translate({} {}) scale({})", element.attribute("transform").value(),
                    element.attribute("x").as_float() + shift.x, element.attribute("y").as_float() + shift.y, scale);
    for (const char* name : {"x", "y", "width", "height", "href", "transform"}) element.remove_attribute(name);
    element.append_attribute("transform") = transform.c_str();
    element.set_name("g");
}

void ExpandUses(pugi::xml_node root) {
    // The search starts anew each round, because a copy may bring further uses with it. A use that
    // copies its own ancestor would never run out, so the 2001st round throws.
    for (int count = 0; pugi::xml_node use = root.select_node(".//use").node(); ++count) {
        Require(count < kMostUses, "a <use> contains itself");
        const std::string link = use.attribute("href").value();
        const pugi::xml_node original = root.find_node(
            [&link](pugi::xml_node node) { return link == std::string("#") + node.attribute("id").value(); });
        if (!original) throw ContentError("<use> finds no \"{}\"", link);
        use.append_copy(original);
        TurnIntoGroup(use);
    }
}

// Gradients get names of their own, so that those of two pieces of art never meet.
void PrepareGradients(pugi::xml_node root, std::string_view art) {
    for (const pugi::xpath_node& found : root.select_nodes(".//linearGradient | .//radialGradient")) {
        const pugi::xml_node gradient = found.node();
        // In art named "coin", the id "a" becomes "coin-a", and the loop at the end turns
        // "url(#a)" into "url(#coin-a)". Both must change alike or the paint loses its gradient.
        gradient.attribute("id") = fmt::format("{}-{}", art, gradient.attribute("id").value()).c_str();
        if (gradient.attribute("gradientUnits").value() == std::string_view("userSpaceOnUse")) continue;
        const bool radial = gradient.name() == std::string_view("radialGradient");
        // SVG's default of 50% is written out for a radial gradient that leaves these off.
        for (const char* name : {"cx", "cy", "r"}) {
            if (radial && !gradient.attribute(name)) found.node().append_attribute(name) = "50%";
        }
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            pugi::xml_attribute length = gradient.attribute(name);
            // Without userSpaceOnUse a plain number is a fraction of the painted shape's box, so
            // 0.25 becomes 25%.
            if (!length || std::string_view(length.value()).ends_with('%')) continue;
            length = fmt::format("{}%", length.as_float() * 100).c_str();
        }
    }
    constexpr std::string_view kLink = "url(#";
    for (const pugi::xpath_node& found : root.select_nodes(".//@fill | .//@stroke")) {
        const std::string_view paint = found.attribute().value();
        if (paint.starts_with(kLink)) {
            found.attribute() = fmt::format("{}{}-{}", kLink, art, paint.substr(kLink.size())).c_str();
        }
    }
}

// An arc's two flags may run into the number after them ("0 0136 0"), which the rasteriser would read as one.
std::string WithSpacedArcFlags(std::string_view path) {
    constexpr int kArcArguments = 7, kFirstFlag = 3, kSecondFlag = 4;
    std::string spaced;
    bool inArc = false;
    int argument = 0;
    while (!path.empty()) {
        size_t length = 1;
        float number = 0;
        if (std::isalpha(static_cast<unsigned char>(path.front()))) {
            inArc = path.front() == 'a' || path.front() == 'A';
            argument = 0;
        } else if (const auto read = std::from_chars(path.begin(), path.end(), number); read.ptr != path.begin()) {
            const int place = argument++ % kArcArguments;
            // A flag is one character, however many digits follow. In "a5 5 0 0136 0" the fourth
            // number reads as 0136 but only "0" is taken, then "1", and then 36 and 0 are read as
            // the end point. The count wraps after seven, since one letter may carry several arcs.
            if (!inArc || (place != kFirstFlag && place != kSecondFlag)) length = read.ptr - path.begin();
            spaced += ' ';
        }
        spaced += path.substr(0, length);
        path.remove_prefix(length);
    }
    return spaced;
}

void Load(pugi::xml_document& document, std::string_view name, const SourceOf& sourceOf, int depth) {
    // The outermost art has depth 0, so eight levels are allowed and the ninth throws. This is
    // what ends a circle of images.
    Require(depth < kDeepestImage, "an <image> contains itself");
    if (const auto result = document.load_string(sourceOf(name).c_str()); !result) {
        throw ContentError("bad SVG at byte {}: {}", result.offset, result.description());
    }
    const pugi::xml_node root = document.document_element();
    if (const auto found = root.select_node(".//text | .//clipPath | .//mask | .//filter | .//pattern")) {
        throw ContentError("<{}> cannot be drawn", found.node().name());
    }
    for (const pugi::xpath_node& path : root.select_nodes(".//path/@d")) {
        path.attribute() = WithSpacedArcFlags(path.attribute().value()).c_str();
    }
    // Both steps run before images are filled in, so links search the ids of this art alone and
    // nested gradients carry only their own art's name.
    ExpandUses(root);
    PrepareGradients(root, name);

    for (const pugi::xpath_node& found : root.select_nodes(".//image")) {
        pugi::xml_node image = found.node();
        pugi::xml_document other;
        Load(other, std::filesystem::path(image.attribute("href").value()).stem().string(), sourceOf, depth + 1);
        const Vec2 size = SizeOf(other.document_element());
        const Vec2 room(image.attribute("width").as_float(size.x), image.attribute("height").as_float(size.y));
        // The art is fitted whole and centred. Art of 20 x 20 in a room of 100 x 50 gets scale
        // 2.5, measures 50 x 50 and moves right by 25. SizeOf has already refused a size of zero.
        const float scale = std::min(room.x / size.x, room.y / size.y);
        for (const pugi::xml_node element : other.document_element().children()) image.append_copy(element);
        TurnIntoGroup(image, (room - size * scale) * 0.5f, scale);
        // A picture does not inherit the paint of what surrounds it.
        image.append_attribute("stroke") = "none";
    }
}

}  // namespace

FlatSvg FlattenSvg(std::string_view name, const SourceOf& sourceOf) {
    pugi::xml_document document;
    Load(document, name, sourceOf, 0);
    pugi::xml_node root = document.document_element();
    const Vec2 size = SizeOf(root);
    // The viewBox decides the size, whatever width and height the source gave, so the text agrees
    // with the size returned beside it.
    for (const auto& [attribute, length] : {std::pair("width", size.x), std::pair("height", size.y)}) {
        root.remove_attribute(attribute);
        root.append_attribute(attribute) = length;
    }
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return {text.str(), size};
}

}  // namespace quindle::ui
