// The components that show something. While running they stand on one list, which is walked only when a frame is
// drawn: moving, tinting or hiding them costs nothing in a run that does not draw.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace quindle {

class Canvas;
class DrawList;

class Drawable : public Component {
public:
    ~Drawable() override;

    static std::span<Drawable* const> Running();

    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    // Adds what it shows to a frame. It must not change the scene.
    virtual void Collect(DrawList& list) = 0;

private:
    void LeaveList();

    int _placeInList = -1;
};

// Something flat and see-through in the world, such as a sign or a trail. These are painted after the solid models,
// from the farthest to the nearest.
class PaintedDrawable : public Drawable {
public:
    void Collect(DrawList& list) override;

    // In world space. It is not painted while they are empty or out of view.
    virtual Bounds PaintedBounds() const = 0;
    virtual void Paint(Canvas& canvas) = 0;

    // A higher order is painted later, whatever the distance.
    int order = 0;
};

}  // namespace quindle
