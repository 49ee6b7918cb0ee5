// A scene object that is shown in a graphic instead of in the world. The graphic owns it.
#pragma once

#include <optional>

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

namespace quindle::ui {

class HostedObject {
public:
    struct Framing {
        // In the graphic.
        Vec2 standAt;
        float unitsPerMetre = 0;
    };

    HostedObject() = default;
    HostedObject(const HostedObject&) = delete;
    ~HostedObject() { Clear(); }

    // Takes over an object that code made, which keeps its own size and pose.
    void Host(SceneObject& object);
    void Clear();
    // The layout's "model", "turn" and "turnSpeed". False for any other key.
    bool Apply(std::string_view key, const Json& value);
    // Makes the layout's model if it is not there yet.
    void Build();

    // The parent that the object hangs from; null while there is none.
    SceneObject* stand() const { return _stand; }
    SceneObject* object() const;
    // Turns a layout's model for this frame and fits it into a box of that size.
    Framing Frame(Vec2 size);

private:
    Quat TurnAt(float yaw) const;
    Bounds MeasureModel();

    Ref<SceneObject> _stand;
    std::string _model;
    // Seen a little from above, and from the front left.
    Vec3 _turn{-18, 215, 0};
    float _turnSpeed = 0;
    std::optional<Bounds> _modelBounds;
};

}  // namespace quindle::ui
