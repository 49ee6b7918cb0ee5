/*
 * Keeps a scene object on a stand far below the world and works out where and how large a graphic
 * shows it. The object comes either from code through Host or from the layout's model through
 * Build, which itself ends in Host. Apply only notes the layout's wishes, and Frame then turns and
 * fits the model. Frame needs the stand once a model is named, so Build must come first.
 */
#include "toolkit/hosted_object.h"

#include "engine/core/time.h"
#include "engine/render/model.h"
#include "engine/render/view.h"
#include "engine/scene/template.h"
#include "toolkit/graphic.h"

namespace quindle::ui {
namespace {

// Far from anything that its colliders could meet.
const Vec3 kStandPosition(0, -300, 0);
// Steps of 45 degrees over a full turn.
constexpr int kTurningSamples = 8;

}  // namespace

// The stand shrinks the object back to metres, so that it animates and emits as it does in the world.
void HostedObject::Host(SceneObject& object) {
    Clear();
    _stand = SceneObject::Create("UI stand");
    _stand->SetLocalPosition(kStandPosition);
    _stand->SetLocalScale(1 / Graphic::kUnitsPerMetre);
    object.SetParent(_stand, false);
    // Comes after SetParent, so that the object and its children get the layer too.
    _stand->ForEach([](SceneObject& each) { each.layer = kOverlayLayer; });
}

void HostedObject::Clear() {
    if (_stand) _stand->Destroy();
    _modelBounds.reset();
}

SceneObject* HostedObject::object() const {
    return _stand && !_stand->children().empty() ? _stand->children().front() : nullptr;
}

bool HostedObject::Apply(std::string_view key, const Json& value) {
    if (key == "model") {
        if (!value.AsString().empty() && !Assets::Exists(value.AsString())) throw ContentError("no {}", value.Dump());
        // The exchange hands back the old name, so naming the same model again keeps the object
        // that stands there. An empty name just removes it.
        if (std::exchange(_model, value.AsString()) != _model) Clear();
    } else if (key == "turn") {
        _turn = FromJson<Vec3>(value);
        _modelBounds.reset();
    } else if (key == "turnSpeed") {
        _turnSpeed = value.AsFloat();
    } else {
        return false;
    }
    return true;
}

void HostedObject::Build() {
    if (_stand || _model.empty()) return;
    // A bare model is wrapped in a template with that one component; any other name is a
    // template's own.
    const AssetRef<Template> source = _model.starts_with("models/")
                                          ? std::make_shared<Template>(Json::Record({{"Model", _model}}))
                                          : Assets::Require<Template>(_model);
    Host(*source->Instantiate({.position = Vec3(0), .active = true}));
    // Undoes the shrinking in Host, since a template is already in metres.
    _stand->SetLocalScale(1);
}

Quat HostedObject::TurnAt(float yaw) const {
    // The rightmost turn applies first: the model spins about its own upright axis, and the tilt
    // towards the viewer stays the same.
    return AngleAxis(_turn.z, kForward) * AngleAxis(_turn.x, kRight) * AngleAxis(_turn.y + yaw, kUp);
}

// Around the stand. One that turns must fit however it stands.
Bounds HostedObject::MeasureModel() {
    Bounds bounds;
    for (int sample = 0; sample < (_turnSpeed == 0 ? 1 : kTurningSamples); ++sample) {
        _stand->SetLocalRotation(TurnAt(360.0f * static_cast<float>(sample) / kTurningSamples));
        bounds.Include(ModelBounds(*_stand));
    }
    return {bounds.min - kStandPosition, bounds.max - kStandPosition};
}

HostedObject::Framing HostedObject::Frame(Vec2 size) {
    const Framing natural{size * 0.5f, Graphic::kUnitsPerMetre};
    if (_model.empty()) return natural;
    if (!_modelBounds) _modelBounds = MeasureModel();
    // Must follow the measuring, which leaves the stand at its last sample.
    _stand->SetLocalRotation(TurnAt(_turnSpeed * Time::Unscaled()));
    if (_modelBounds->IsEmpty()) return natural;

    const Vec3 span = _modelBounds->size(), center = _modelBounds->center();
    // The tighter side decides: a span of 2 by 2 in a box of 200 by 300 gives min(100, 150) = 100
    // units per metre. With the model's centre at (0.5, 1), the stand then goes to (100 - 50, 150
    // + 100) = (50, 250), as y points up in the world but down in the graphic.
    const float unitsPerMetre = std::min(size.x / span.x, size.y / span.y);
    return {size * 0.5f - Vec2(center.x, -center.y) * unitsPerMetre, unitsPerMetre};
}

}  // namespace quindle::ui
