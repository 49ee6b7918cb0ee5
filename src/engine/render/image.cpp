/*
 * Moves pictures between encoded bytes, SDL surfaces and a tightly packed pixel array. Surfaces
 * are held by owning pointers, so they are freed on every way out, including when an error is
 * thrown.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace quindle {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the surface, or throws with SDL's last error when the call that should have made it
// returned null.
Surface Own(SDL_Surface* surface) {
    if (!surface) throw ContentError("not a readable picture: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The stream reads the caller's bytes in place, so they must stay alive during the call. Whatever
// lacks the PNG signature is tried as an SVG.
Surface Load(std::string_view bytes, Vec2i svgSize) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) throw ContentError("not a readable picture: it is empty");
    if (bytes.starts_with("\x89PNG")) return Own(IMG_LoadPNG_RW(stream.get()));
    return Own(IMG_LoadSizedSVG_RW(stream.get(), svgSize.x, svgSize.y));
}

}  // namespace

Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Decode(std::string_view bytes, Vec2i svgSize) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(Load(bytes, svgSize).get(), SDL_PIXELFORMAT_RGBA32, 0));
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so each is found by the pitch in bytes and copied separately.
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::copy_n(row, image.width, &image.At(0, y));
    }
    return image;
}

// Overwrites pixels without blending. The loop limits do the clipping: 10 columns pasted at x = -3
// into a width of 5 copy source columns 3 to 7 to 0 to 4.
void Image::Paste(const Image& source, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            At(x + column, y + row) = source.At(column, row);
        }
    }
}

// The surface borrows the pixels and does not free them. Rows have no gaps, so the pitch is four
// bytes times the width.
void Image::SavePng(const std::string& file) const {
    // SDL only reads the pixels, but its surfaces have no read-only form.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height,
                                                                   32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
    }
}

}  // namespace quindle
