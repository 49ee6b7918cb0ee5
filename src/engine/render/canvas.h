// Draws flat, textured triangles in the order given, joining neighbours that share a texture into one draw call. The
// renderer owns the canvases and lends one to the overlay (coordinates in picture pixels from the top left) and to
// each PaintedDrawable (world coordinates, hidden by nearer models).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/color32.h"
#include "engine/render/view.h"

namespace quindle {

class SceneObject;
class Texture;

struct CanvasVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;  // straight alpha; multiplies the texture
};

enum class Blend {
    Normal,
    Add,
    Shadow,  // takes the colour away from the world, and no more than once where shadows overlap
};

class Canvas {
public:
    // A rectangle of the picture, in pixels from its top left.
    struct Clip {
        Vec2 min;
        Vec2 max;
        bool operator==(const Clip&) const = default;
    };

    // The size in pixels of the picture being drawn.
    Vec2 size() const { return _view.size; }
    // Where it is seen from, for things that turn to the viewer.
    const View& view() const { return _view; }

    // Without a texture the vertex colours are drawn. Both faces are. A texture must outlive the frame's drawing.
    void DrawTriangles(const Texture* texture, std::span<const CanvasVertex> vertices,
                       std::span<const uint16_t> indices);
    // The corners go round the quad.
    void DrawQuad(const Texture* texture, const CanvasVertex (&corners)[4]);
    // A whole picture, given by its centre and the ways from there to its right and its top edge.
    void DrawCard(const Texture* texture, Vec3 center, Vec3 toRight, Vec3 toTop, Color32 color);
    // An upright rectangle at z = 0.
    void DrawRect(const Texture* texture, Vec2 min, Vec2 max, Color32 color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    // Overlay only: draws the models and effects at and below `root`, whatever their layers, without perspective and
    // looking along +z. The root's position lands on `pixel`, and one world unit is `pixelsPerUnit` pixels.
    // Objects on kOverlayLayer are seen in this way only.
    void DrawObject(SceneObject& root, Vec2 pixel, float pixelsPerUnit);

    // These hold for the draws that follow, and are reset before the canvas is lent again.
    void SetTransform(const Mat4& transform);  // applied to vertex positions; does not break the batch
    void SetBlend(Blend blend);
    void SetGrayed(bool grayed);
    void SetClip(std::optional<Clip> clip);  // overlay only; holds for objects too

    // For the renderer.
    enum class Space { Overlay, World };
    void Begin(Space space, const View& view);
    void ResetState();
    void Flush();

private:
    struct State {
        const Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        bool grayed = false;
        std::optional<Clip> clip;
        bool operator==(const State&) const = default;
    };

    void ApplyClip(const std::optional<Clip>& clip) const;

    Space _space = Space::Overlay;
    View _view;
    std::optional<Mat4> _transform;
    State _wanted;
    State _batched;
    std::vector<CanvasVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace quindle
