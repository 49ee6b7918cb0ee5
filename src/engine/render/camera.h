// The eye that a picture is drawn from, looking along its object's forward axis. Screen points are in pixels from the
// BOTTOM left of the picture, and their z is the distance in front of the camera (negative behind it).
#pragma once

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace quindle {

class Camera : public Component {
public:
    // The camera whose picture the player sees: the last enabled of those without a target. Null when there is none.
    static Camera* main();
    static std::vector<Camera*> Running();

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 pixelSize() const;
    Vec3 WorldToScreen(Vec3 point) const;
    // The same with the picture running from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Ray ScreenRay(Vec2 screenPoint) const;
    View CurrentView() const;

    // Degrees from the top to the bottom of a 9:16 picture. A taller picture keeps the width and shows more.
    float fieldOfView = 50;
    float nearClip = 0.5f;
    float farClip = 900;
    // Bit n is set to draw layer n.
    uint32_t cullingMask = ~0u;
    // A plain colour in place of the sky.
    std::optional<Color> backgroundColor;
    // Draws into this instead of the screen, before the main camera does.
    AssetRef<RenderTarget> target;
    // The target then holds distances, from black at the camera to white at the far clip, instead of colours.
    bool drawsDepth = false;

private:
    // Half the picture's width and height, one unit in front of the camera.
    Vec2 HalfSpread() const;
};

}  // namespace quindle
