// Puts models, templates and scenes on a lawn and photographs them.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace quindle::view {

struct StudioSettings {
    // Without a position, the camera frames what there is from the given heading and pitch.
    std::optional<Vec3> from;
    std::optional<Vec3> at;
    std::optional<float> fieldOfView;
    float pitch = 28;
    float seconds = 0;
    bool live = false;
    bool bare = false;
};

class Studio {
public:
    explicit Studio(StudioSettings settings);

    // Replaces what is on show, and lets it run for the settings' seconds. Throws ContentError.
    void Show(const std::vector<std::string>& paths);
    // Draws the Display's picture. The counts leave the studio's own lawn out.
    DrawStats Shoot(float heading);
    // The size of the models on show.
    Vec3 size() const { return _bounds.size(); }

private:
    void Frame(float heading);

    StudioSettings _settings;
    Ref<Camera> _camera;
    Ref<SceneObject> _lawn;
    Ref<SceneObject> _exhibits;
    Bounds _bounds;
};

}  // namespace quindle::view
