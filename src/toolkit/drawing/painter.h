// Walks a tree of nodes and draws it on a canvas, as quads from the atlas. One lives for one drawing.
#pragma once

#include "engine/render/canvas.h"
#include "toolkit/drawing/atlas.h"
#include "toolkit/drawing/clipping.h"
#include "toolkit/panel.h"
#include "toolkit/text.h"

namespace quindle::ui {

class Painter {
public:
    static void PaintStage(Canvas& canvas);
    // A child of a world panel; the canvas's transform already leads from the child's own coordinates.
    static void PaintInWorld(Canvas& canvas, Node& node, float density);

    // For Node::Paint.
    void DrawChildren(Panel& panel);
    void DrawGraphic(Graphic& graphic);
    void DrawText(const Text& text);

private:
    struct State {
        // From the node being drawn to the canvas.
        Affine map;
        Color color;
        bool grayed = false;
        // A transition has shifted it, so it glides instead of keeping to whole pixels.
        bool gliding = false;
    };

    Painter(Canvas& canvas, float density, bool onScreen) : _canvas(canvas), _density(density), _onScreen(onScreen) {}

    void Draw(Node& node, const Affine& map);
    // The pixels to a unit that the present node's pictures are made with.
    float Density() const;
    // The nearest point that falls on a pixel's corner, where that makes the picture sharper.
    Vec2 Snapped(Vec2 point) const;

    void DrawFilled(const Graphic& graphic);
    void DrawLooks(const Graphic& graphic, const Rect& rect);
    void DrawBox(const BoxLook& look, const Rect& rect, Vec2 restingSize);
    void DrawArt(const ArtLook& look, const Rect& rect, Vec2 restingSize);
    void DrawSliced(const AtlasSprite& sprite, const Rect& rect, Vec4 slice, float density);
    void DrawHostedObject(Graphic& graphic);
    void DrawGlyphs(const Text& text, float outline, Vec2 shift, std::optional<Color> color);
    // Fitted inside the rectangle, whole.
    void DrawTexture(const Texture& texture, const Rect& rect);
    void DrawQuad(const AtlasSprite& sprite, const Rect& rect, const Gradient& colors = {});
    void Emit(const Texture* texture, std::span<const Corner> corners);

    Canvas& _canvas;
    float _density;
    bool _onScreen;
    State _state;
    Area _inside;
    std::vector<Area> _holes;
};

}  // namespace quindle::ui
