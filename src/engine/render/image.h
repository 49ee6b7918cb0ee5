// A picture in main memory: straight (not premultiplied) RGBA, top row first. Needs no graphics context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace quindle {

struct Image {
    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Decodes a PNG, or draws an SVG to fit `svgSize`, or else at its own size. Throws ContentError on anything else.
    static Image Decode(std::string_view bytes, Vec2i svgSize = Vec2i(0));

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Copies `source` with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& file) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace quindle
