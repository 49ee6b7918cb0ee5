#include "engine/render/texture.h"

#include "engine/platform/display.h"
#include "engine/render/gl.h"

namespace quindle {
namespace {

// Colour is stored multiplied by alpha on the card, or filtering would give every edge a dark fringe.
Color32 Premultiplied(Color32 pixel) {
    const auto scaled = [&](uint8_t value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Texture::Texture(Image image) : Texture(std::move(image), Options()) {}

Texture::Texture(Image image, Options options)
    : _image(std::move(image)), _options(options), _changedEnd(_image.width, _image.height) {}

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

void Texture::Paste(const Image& patch, int x, int y) {
    _image.Paste(patch, x, y);
    const Vec2i size(width(), height());
    const Vec2i min = glm::clamp(Vec2i(x, y), Vec2i(0), size);
    const Vec2i end = glm::clamp(Vec2i(x + patch.width, y + patch.height), min, size);
    const bool first = _changedMin == _changedEnd;
    _changedMin = first ? min : glm::min(_changedMin, min);
    _changedEnd = first ? end : glm::max(_changedEnd, end);
}

void Texture::Bind() const {
    const bool isNew = !_handle;
    if (isNew) glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (_changedMin != _changedEnd) UploadChanges();
}

void Texture::UploadChanges() const {
    const Vec2i size = _changedEnd - _changedMin;
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<size_t>(size.x) * size.y);
    for (int y = _changedMin.y; y < _changedEnd.y; ++y) {
        for (int x = _changedMin.x; x < _changedEnd.x; ++x) pixels.push_back(Premultiplied(_image.At(x, y)));
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, _changedMin.x, _changedMin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    _changedMin = _changedEnd;
}

AssetRef<RenderTarget> RenderTarget::Load(const AssetData& data) {
    const Json json = data.ParseJson();
    json.AllowOnly({"size"});
    const auto size = FromJson<Vec2i>(json["size"]);
    Require(size.x > 0 && size.y > 0, "a render target needs a size");
    return std::make_shared<RenderTarget>(size.x, size.y);
}

RenderTarget::~RenderTarget() {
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

    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle(), 0);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

}  // namespace quindle
