// Pictures that can be drawn. A texture reaches the graphics card only when it is first drawn, so making one is safe
// in runs that never draw. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/image.h"

namespace quindle {

class Texture : public Asset {
public:
    struct Options {
        bool mipmaps = false;  // for pictures drawn much smaller than they are
    };

    explicit Texture(Image image);
    Texture(Image image, Options options);
    // Its pixels only ever exist on the graphics card, and are arbitrary until something is pasted or drawn there.
    Texture(int width, int height);
    // From a PNG, or from an SVG at the size that it gives itself.
    static AssetRef<Texture> Load(const AssetData& data);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return _image.width; }
    int height() const { return _image.height; }
    // The picture that it was made from, if any.
    const Image& image() const { return _image; }
    // Overwrites a part of the picture, as an atlas does when it gains a glyph or a sprite. The patch must fit.
    void Paste(Image patch, int x, int y);

    // For the renderer: makes this the texture of the next draw, uploading what has changed.
    void Bind() const;

protected:
    unsigned handle() const { return _handle; }

private:
    struct Patch {
        Image image;
        Vec2i corner;
    };

    Image _image;
    Options _options;
    mutable unsigned _handle = 0;
    // What the graphics card has not seen yet.
    mutable std::vector<Patch> _patches;
};

// A texture that a camera draws into.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height) {}
    // Content writes {"size": [width, height]}.
    static AssetRef<RenderTarget> Load(const AssetData& data);
    ~RenderTarget() override;

    // For the renderer: sends the following draws here.
    void Activate() const;

private:
    mutable unsigned _framebuffer = 0;
    mutable unsigned _depth = 0;
};

}  // namespace quindle
