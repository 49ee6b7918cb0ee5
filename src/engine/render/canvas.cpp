/*
 * Queues triangles on the CPU and sends them to OpenGL when the draw state changes. The setters
 * touch only _wanted; DrawTriangles() compares it with _batched, the state of the triangles
 * already queued, and calls Flush() when they differ. DrawObject() flushes too, then draws models
 * at once. Begin() has to set the space and view first, and a Flush() must follow the last draw,
 * or its triangles stay in the queue.
 */
#include "engine/render/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/render/world_pass.h"

namespace quindle {
namespace {

// How far before and behind its root an object in the overlay may reach, in pixels.
constexpr float kOverlayDepth = 4000;
// Such an object is lit from the viewer's upper left.
const Vec3 kOverlaySun(0.4f, -0.55f, 0.75f);

// The buffers that every canvas streams its batches through.
struct Stream {
    // Each attribute remembers the array buffer bound when it is set, so the vertex buffer is
    // bound first.
    Stream() {
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        gl::Attribute(0, 3, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
        gl::Attribute(1, 2, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, uv));
        gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(CanvasVertex), offsetof(CanvasVertex, color));
    }

    GLuint vertexArray = gl::NewVertexArray();
    GLuint vertices = gl::NewBuffer();
    GLuint indices = gl::NewBuffer();
};

void ApplyBlend(Blend blend) {
    glEnable(GL_BLEND);
    glBlendEquationSeparate(blend == Blend::Shadow ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD, GL_FUNC_ADD);
    switch (blend) {
        case Blend::Normal:
            // Expects source colours that are already multiplied by their alpha.
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add:
            return glBlendFunc(GL_ONE, GL_ONE);
        // Two overlapping shadows of strength 0.6 take away 0.6 and then min(0.6, 1 - 0.6) = 0.4,
        // together one full shadow.
        case Blend::Shadow:
            // The picture's alpha counts the shadow already there, and only what is left of a full one is added.
            return glBlendFuncSeparate(GL_SRC_ALPHA_SATURATE, GL_ONE, GL_ONE, GL_ONE);
    }
}

}  // namespace

void Canvas::DrawTriangles(const Texture* texture, std::span<const CanvasVertex> vertices,
                           std::span<const uint16_t> indices) {
    _wanted.texture = texture;
    if (_wanted != _batched) Flush();
    _batched = _wanted;

    // Indices are shifted past the vertices already queued: after one quad, the next one's 0, 1, 2
    // become 4, 5, 6. They are stored in 32 bits, so a batch may outgrow the callers' 16-bit
    // range.
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const uint16_t index : indices) _indices.push_back(first + index);
    for (CanvasVertex vertex : vertices) {
        // Applied here rather than in the shader, so draws with different transforms can share a
        // batch.
        if (_transform) vertex.position = *_transform * Vec4(vertex.position, 1);
        _vertices.push_back(vertex);
    }
}

void Canvas::DrawQuad(const Texture* texture, const CanvasVertex (&corners)[4]) {
    static constexpr uint16_t kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, corners, kTwoTriangles);
}

void Canvas::DrawCard(const Texture* texture, Vec3 center, Vec3 toRight, Vec3 toTop, Color32 color) {
    DrawQuad(texture, {{center - toRight + toTop, {0, 0}, color},
                       {center + toRight + toTop, {1, 0}, color},
                       {center + toRight - toTop, {1, 1}, color},
                       {center - toRight - toTop, {0, 1}, color}});
}

void Canvas::DrawRect(const Texture* texture, Vec2 min, Vec2 max, Color32 color, Vec2 uvMin, Vec2 uvMax) {
    DrawQuad(texture, {{{min, 0}, uvMin, color},
                       {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color},
                       {{max, 0}, uvMax, color},
                       {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color}});
}

void Canvas::DrawObject(SceneObject& root, Vec2 pixel, float pixelsPerUnit) {
    if (_space != Space::Overlay || pixelsPerUnit <= 0) return;
    // Flat draws made earlier must reach the picture before the object, or they would cover it.
    Flush();
    // Read from the inside out: the root moves to the origin, units become pixels, and the result
    // moves to the wanted pixel. Y is negated because overlay rows run downwards. At 50 pixels to
    // a unit, a point 2 units above the root lands 100 pixels higher, and one 80 units behind it
    // gets z = 80 * 50 / 4000 = 1.
    const Mat4 toPixels = glm::translate(
        glm::scale(glm::translate(Mat4(1), Vec3(pixel, 0)), Vec3(1, -1, 1 / kOverlayDepth) * pixelsPerUnit),
        -root.Position());
    Weather weather{.sunDirection = kOverlaySun};
    DrawList list({.toClipSpace = _view.toClipSpace * toPixels, .size = _view.size, .eye = root.Position()}, weather);
    for (Drawable* drawable : root.GetAllInChildren<Drawable>()) {
        if (drawable->IsRunning()) drawable->Collect(list);
    }
    // Flush() has lifted the batch's clip, and the object follows the clip wanted now.
    ApplyClip(_wanted.clip);
    DrawOverPicture(list);
    ApplyClip(std::nullopt);
}

void Canvas::SetTransform(const Mat4& transform) {
    _transform = transform;
}

void Canvas::SetBlend(Blend blend) {
    _wanted.blend = blend;
}

void Canvas::SetGrayed(bool grayed) {
    _wanted.grayed = grayed;
}

void Canvas::SetClip(std::optional<Clip> clip) {
    _wanted.clip = clip;
}

// Flush what is queued before calling this, or those triangles will be drawn with the new view.
void Canvas::Begin(Space space, const View& view) {
    _space = space;
    _view = view;
    ResetState();
}

// Leaves the queue and _batched alone, so triangles already queued keep the state they were drawn
// with.
void Canvas::ResetState() {
    _transform.reset();
    _wanted = {};
}

void Canvas::Flush() {
    if (!_indices.empty()) {
        gl::Program& program = shaders::ForCanvas((_batched.texture ? shaders::kTextured : 0u) |
                                                  (_batched.grayed ? shaders::kGrayed : 0u) |
                                                  (_batched.blend == Blend::Shadow ? shaders::kShadow : 0u));
        program.Use();
        program.Set("toClipSpace", _view.toClipSpace);
        if (_batched.texture) _batched.texture->Bind();
        ApplyBlend(_batched.blend);
        ApplyClip(_batched.clip);
        // World triangles are hidden by nearer models but write no depth, so they never hide what
        // is drawn after them.
        gl::Switch(GL_DEPTH_TEST, _space == Space::World);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);

        // Made on the first flush that has something to draw, because it needs a current context.
        static const Stream stream;
        glBindVertexArray(stream.vertexArray);
        gl::Fill(GL_ARRAY_BUFFER, stream.vertices, _vertices, GL_STREAM_DRAW);
        gl::Fill(GL_ELEMENT_ARRAY_BUFFER, stream.indices, _indices, GL_STREAM_DRAW);
        gl::DrawTriangles(0, _indices.size());
        // A scissor left on would also cut later clears and blits.
        ApplyClip(std::nullopt);
    }
    _vertices.clear();
    _indices.clear();
}

void Canvas::ApplyClip(const std::optional<Clip>& clip) const {
    // An object drawn in the overlay paints its effects on a world canvas, inside the overlay's clip.
    if (_space != Space::Overlay) return;
    gl::Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // An inverted clip becomes an empty one, as glScissor rejects negative sizes.
    const Vec2i min(glm::round(clip->min)), max = glm::max(Vec2i(glm::round(clip->max)), min);
    // The scissor counts from the bottom: in a picture 960 high, rows 100 to 300 give y = 660 and
    // height 200.
    glScissor(min.x, static_cast<int>(_view.size.y) - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace quindle
