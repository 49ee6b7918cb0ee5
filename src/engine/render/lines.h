// Flat strips that turn their face to the camera: a line through given points, and the trail behind a moving object.
#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace quindle {

// The look that lines and trails share. The end values default to those at the start.
class Strip : public PaintedDrawable {
public:
    void Describe(Fields& fields) override;
    Bounds PaintedBounds() const override;
    void Paint(Canvas& canvas) override;

    float width = 0.1f;
    std::optional<float> endWidth;
    Color color;
    std::optional<Color> endColor;
    // Stretched over the whole length.
    AssetRef<Texture> texture;
    bool additive = false;

protected:
    struct Knot {
        Vec3 position;  // in world space
        float along;    // from 0 at the start to 1 at the end
    };
    virtual std::vector<Knot> Knots() const = 0;
};

class Line : public Strip {
public:
    void Describe(Fields& fields) override;

    // Adds points as needed.
    void SetPoint(size_t index, Vec3 point);

    std::vector<Vec3> points;
    // Otherwise the points move with the object.
    bool worldSpace = true;

private:
    std::vector<Knot> Knots() const override;
};

class Trail : public Strip {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnAfterMovement() override;
    void OnDisable() override;

    void Clear() { _marks.clear(); }

    // While off, what was laid before fades away and nothing is added.
    bool emitting = true;
    // How long a piece lasts.
    float seconds = 0.5f;
    // The least distance between two of its points.
    float spacing = 0.3f;

private:
    struct Mark {
        Vec3 position;
        float time;
    };
    std::vector<Knot> Knots() const override;

    std::deque<Mark> _marks;  // the newest first
    bool _wasEmitting = false;
};

}  // namespace quindle
