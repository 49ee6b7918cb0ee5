// Emits and moves particles, shown as flat pictures that face the camera or as small lit models. Sizes and speeds grow
// with the object's scale. It draws on chance of its own, so an effect never changes the course of the game's.
#pragma once

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace quindle {

// Content writes one number, or the lowest and the highest.
struct FloatRange {
    float min = 0;
    float max = 0;

    static FloatRange FromJson(const Json& json);
    Json ToJson() const { return Json::Array({min, max}); }
};

struct Particle {
    // In world space, or in the object's when the system is local.
    Vec3 position;
    Vec3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Vec3 spinAxis = kForward;
    Color color;
};

enum class WhenDone { Stay, Hide, Destroy };
ENUM_NAMES(WhenDone, Stay, Hide, Destroy);

class ParticleSystem : public PaintedDrawable {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;
    void OnAfterMovement() override;
    void OnDisable() override;

    // These three act on the systems below the object as well. After Stop the live particles run their course.
    void Play();
    void Stop();
    void Clear();
    // While it still emits or has live particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    // Adds particles now, whatever the rate and whether or not emission is on.
    void Emit(int count);
    // The live particles, to read or to change in place.
    std::span<Particle> particles() { return _particles; }

    void Collect(DrawList& list) override;
    Bounds PaintedBounds() const override;
    void Paint(Canvas& canvas) override;

    // Once for each particle that hits a collider, which ends that particle. The components of the object
    // that was hit then get OnParticleHit.
    Delegate<void(const RayHit&)> onHit;

    // The look: a model, or else a picture (a plain square without one).
    AssetRef<Mesh> model;
    AssetRef<Texture> texture;
    bool additive = false;
    // A picture is drawn longer along its motion, by the distance it covers in this many seconds.
    float stretch = 0;

    // Emission. Switching it off pauses the flow without stopping the system.
    bool emissionEnabled = true;
    bool playOnEnable = true;
    float rate = 0;  // a second
    int burst = 0;   // as it starts
    float delay = 0;
    float duration = 0;  // seconds of emission at `rate`; 0 for no end
    int maxParticles = 200;
    // What becomes of the object once this system and those below it have finished.
    WhenDone whenDone = WhenDone::Stay;

    // Birth: somewhere in a ball plus a box, heading at most `spread` degrees (or between two angles) off `direction`.
    float radius = 0;
    Vec3 box;
    Vec3 direction = kUp;
    FloatRange spread{0, 20};
    FloatRange life{1, 1};  // "lifetime" in content; that name would hide Object::lifetime()
    FloatRange speed{2, 2};
    FloatRange size{0.3f, 0.3f};
    FloatRange spin;  // degrees a second, either way round
    // One of `colors` at random, multiplied by `startColor`.
    std::vector<Color> colors;
    Color startColor;

    // Life. The lists are spread evenly over it, and multiply the particle's own values.
    bool worldSpace = true;
    float gravity = 0;  // downwards, in metres a second squared
    float drag = 0;
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    // The layers that particles collide with, triggers included; none when 0.
    LayerMask collidesWith = 0;

private:
    void Start();
    void EmitOverTime(float seconds);
    void Spawn(Vec3 origin, float age);
    void Move(float seconds);
    void Report(const RayHit& hit);
    void FinishIfDone();
    Mat4 SimulationToWorld() const;
    // The object's scale, where the simulation's space does not apply it already.
    float SimulationScale() const;

    std::vector<Particle> _particles;
    RandomStream _chance;
    Vec3 _lastPosition;
    float _clock = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _burstDue = false;
    bool _finishDue = false;
};

}  // namespace quindle
