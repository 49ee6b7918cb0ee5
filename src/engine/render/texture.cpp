/*
 * Keeps pictures in memory and brings the graphics card up to date when they are bound. Paste only
 * queues a patch; the next Bind creates the texture if need be, uploads the first image and then
 * the patches, and empties the queue. A render target adds a framebuffer around such a texture,
 * made on its first Activate.
 */
#include "engine/render/texture.h"

#include "engine/platform/display.h"
#include "engine/render/gl.h"

namespace quindle {
namespace {

// Colour is stored multiplied by alpha on the card, or filtering would give every edge a dark fringe.
Color32 Premultiplied(Color32 pixel) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 is (384 + 127) / 255 = 2, where plain
    // division would give 1.
    const auto scaled = [&](uint8_t value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

// Works on its own copy, so the image that a texture keeps is not multiplied by alpha. The texture
// must be bound already.
void Upload(Image image, Vec2i corner) {
    for (Color32& pixel : image.pixels) pixel = Premultiplied(pixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

}  // namespace

Texture::Texture(Image image) : Texture(std::move(image), Options()) {}

Texture::Texture(Image image, Options options) : _image(std::move(image)), _options(options) {}

Texture::Texture(int width, int height) {
    _image.width = width;
    _image.height = height;
}

AssetRef<Texture> Texture::Load(const AssetData& data) {
    return std::make_shared<Texture>(Image::Decode(data.bytes), Options{.mipmaps = true});
}

Texture::~Texture() {
    if (_handle && Display::hasContext()) glDeleteTextures(1, &_handle);
}

void Texture::Paste(Image patch, int x, int y) {
    // The kept image is not changed, so image() goes on returning the picture without its patches.
    _patches.push_back({std::move(patch), {x, y}});
}

void Texture::Bind() const {
    const bool isNew = !_handle;
    if (isNew) glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (isNew) {
        // Reserves the storage without filling it; the uploads below can only write into storage
        // that exists.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!_image.pixels.empty()) Upload(_image, {0, 0});
    }
    // In the order of pasting, so where patches overlap the later one wins.
    for (Patch& patch : _patches) Upload(std::move(patch.image), patch.corner);
    // The smaller levels are made from the full picture, so they are rebuilt after all the
    // patches, once for the whole batch.
    if (_options.mipmaps && (isNew || !_patches.empty())) glGenerateMipmap(GL_TEXTURE_2D);
    _patches.clear();
}

AssetRef<RenderTarget> RenderTarget::Load(const AssetData& data) {
    const Json json = data.ParseJson();
    json.AllowOnly({"size"});
    const auto size = FromJson<Vec2i>(json["size"]);
    Require(size.x > 0 && size.y > 0, "a render target needs a size");
    return std::make_shared<RenderTarget>(size.x, size.y);
}

RenderTarget::~RenderTarget() {
    // Framebuffer and depth buffer are made together, so one handle answers for both.
    if (!_framebuffer || !Display::hasContext()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::Activate() const {
    const bool isNew = !_framebuffer;
    if (isNew) glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width(), height());
    if (!isNew) return;

    // The texture's handle may be 0 until Bind has created it, so this has to come before it is
    // attached.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle(), 0);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

}  // namespace quindle
