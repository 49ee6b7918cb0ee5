/*
 * Builds scene objects from asset paths, lets them run, measures them and draws them with the
 * studio's own camera. Show has to come before Shoot, because it sets the bounds that the camera
 * is aimed and framed by. The camera and the lawn are made once and serve all exhibits, while Show
 * destroys the previous exhibits. A given camera position leaves the exhibits where they are and
 * moves the lawn; otherwise the exhibits are lifted and Frame works out the distance.
 */
#include "view/studio.h"

#include "engine/animation/animator.h"
#include "engine/animation/motions.h"
#include "engine/render/environment.h"
#include "engine/render/lines.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/shadow_components.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_expansion.h"

namespace quindle::view {
namespace {

constexpr float kFramingFieldOfView = 28;
constexpr float kFramingMargin = 1.06f;
// The gap keeps the lawn from coinciding with flat undersides, which would flicker through each
// other.
constexpr float kBelowTheExhibit = 0.03f;
constexpr std::string_view kLawn = R"({"Model": {"model": {"shapes": ["plane 4000 #BBDD9A"]}}})";

// Being a dynamic_cast, this also accepts classes derived from the kinds.
template <class... Kinds>
bool IsOneOf(const Component& component) {
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

// The components that need nothing of the running game.
bool IsLook(std::string_view key) {
    // A key may carry a suffix after #, so "Model#2" is looked up as "Model". Without a #, substr
    // keeps the whole key.
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    // A mistake stays, to be reported.
    if (!type || !type->create) return true;
    // The sample is made just to test its class and is destroyed on return.
    const std::unique_ptr<Component> sample = type->create();
    return IsOneOf<Model, ParticleSystem, Strip, Sprite, BlobShadow, ShadowFloor, Environment, Animator, Motion,
                   SplinePath>(*sample);
}

// Strips the tree in place, children included. Members that aren't component keys stay.
void KeepLooksOnly(Json& node) {
    std::erase_if(node.members(),
                  [](const Json::Member& member) { return IsComponentKey(member.key) && !IsLook(member.key); });
    if (Json* children = node.Find("children")) {
        for (Json& child : children->items()) KeepLooksOnly(child);
    }
}

Json TreeOf(const std::string& path, bool live) {
    if (path.starts_with("models/")) return Json::Record({{"Model", path}});
    // The template is expanded first, so that KeepLooksOnly also reaches what the expansion brings
    // in.
    Json tree = ExpandTree(Json::Record({{"template", path}}));
    if (!live) KeepLooksOnly(tree);
    return tree;
}

Bounds BoundsOf(SceneObject& root) {
    Bounds bounds = ModelBounds(root);
    for (const PaintedDrawable* painted : root.GetAllInChildren<PaintedDrawable>()) {
        if (painted->IsRunning()) bounds.Include(painted->PaintedBounds());
    }
    // With nothing to measure, a box around the origin stands in. Bounds without a size could
    // leave Frame with a distance of 0, and so a near clip of 0.
    return bounds.IsEmpty() ? Bounds::Around({}, Vec3(1)) : bounds;
}

}  // namespace

Studio::Studio(StudioSettings settings)
    : _settings(settings),
      _camera(SceneObject::Create("Studio camera")->Add<Camera>()),
      _lawn(Template(Json::Parse(kLawn)).Instantiate({.active = !settings.bare})) {}

void Studio::Show(const std::vector<std::string>& paths) {
    if (_exhibits) _exhibits->Destroy();
    _exhibits = SceneObject::Create("Exhibits");
    for (const std::string& path : paths) {
        Template(TreeOf(path, _settings.live)).Instantiate({.parent = _exhibits, .active = true});
    }
    // With the default of 0 seconds no step is run.
    for (float time = 0; time < _settings.seconds; time += Time::kDefaultDelta) FrameLoop::Step();

    _bounds = BoundsOf(*_exhibits);
    // What hangs below its origin is lifted onto the lawn, unless the camera was placed for it as it is.
    if (_settings.from) {
        // The lawn sinks to the lowest point if that is below 0: a minimum of -2 puts it at -2.03,
        // a minimum of 1 at -0.03.
        _lawn->SetPosition(kUp * (std::min(_bounds.min.y, 0.0f) - kBelowTheExhibit));
    } else {
        const Bounds models = ModelBounds(*_exhibits);
        // Models reaching down to -0.5 are raised by 0.5, those above the ground aren't lowered.
        // Painted things don't count here.
        const Vec3 lift = kUp * std::max(-models.min.y, 0.0f);
        _exhibits->SetPosition(lift);
        // The bounds were measured before the lift and must follow it, as Frame aims by them.
        _bounds = {_bounds.min + lift, _bounds.max + lift};
        _lawn->SetPosition(-kUp * kBelowTheExhibit);
        // The camera stands far off to frame a large thing, which must not vanish in the haze.
        Weather clear = Environment::Current();
        // For a diagonal of 10 the haze starts at 60 and ends the default hazeEnd beyond that.
        clear.hazeStart = clear.hazeEnd = Length(_bounds.size()) * 6;
        clear.hazeEnd += Weather().hazeEnd;
        _exhibits->Add<Environment>()->weather = clear;
    }
}

DrawStats Studio::Shoot(float heading) {
    // Enabling it again makes it the main camera, whatever cameras a live scene has brought.
    _camera->SetEnabled(false);
    _camera->SetEnabled(true);
    if (_settings.from) {
        _camera->fieldOfView = _settings.fieldOfView.value_or(Camera().fieldOfView);
        _camera->object()->SetPosition(*_settings.from);
        _camera->object()->LookAt(_settings.at.value_or(_bounds.center()));
    } else {
        Frame(heading);
    }
    DrawStats stats = Renderer::DrawFrame();
    if (_lawn->IsActive()) {
        // A bare studio has an inactive lawn, so there is nothing to subtract then.
        stats.triangles -= _lawn->Get<Model>()->mesh()->triangleCount();
        --stats.drawCalls;
    }
    return stats;
}

// Finds the shortest distance from which all eight corners of the bounds fit the picture, looking
// at the center along the given heading and pitch.
void Studio::Frame(float heading) {
    _camera->fieldOfView = _settings.fieldOfView.value_or(kFramingFieldOfView);
    const Quat rotation = FromEuler(_settings.pitch, heading, 0);
    const Vec3 center = _settings.at.value_or(_bounds.center());
    // Half the height seen at distance 1, less the margin: for 28 degrees, 0.249 / 1.06 = 0.235.
    const float tall = std::tan(_camera->fieldOfView * kDegToRad / 2) / kFramingMargin;
    const float wide = tall * _camera->pixelSize().x / _camera->pixelSize().y;

    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the sides: 5 is the maximum of x and z and the minimum of
        // y.
        const Vec3 point = glm::mix(_bounds.min, _bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        // The conjugate undoes the rotation, giving the corner in the camera's axes.
        const Vec3 seen = glm::conjugate(rotation) * (point - center);
        // A corner's depth is distance + seen.z, so near corners, with negative z, push the camera
        // back. With y = 2, z = -1 and tall = 0.235 it needs 8.5 + 1 = 9.5.
        distance = std::max(distance, std::max(std::abs(seen.x) / wide, std::abs(seen.y) / tall) - seen.z);
    }
    _camera->object()->SetPose(center - rotation * kForward * distance, rotation);
    // The clip planes grow with the distance, so that large and small exhibits both fit between
    // them.
    _camera->nearClip = distance / 20;
    _camera->farClip = distance * 4 + Camera().farClip;
}

}  // namespace quindle::view
