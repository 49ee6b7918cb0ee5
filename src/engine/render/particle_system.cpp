/*
 * Runs an emitter whose particles are drawn either as meshes or as cards facing the camera. Start
 * sets the clock, and each frame then moves the living particles, emits new ones and checks
 * whether the effect has finished. Particles are kept in world space or in the object's own space,
 * and SimulationToWorld carries either into the world. Play, Stop and Clear act on the systems of
 * the whole branch, while Emit acts on this one alone.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"

namespace quindle {
namespace {

float Pick(RandomStream& chance, const FloatRange& range) {
    return chance.Range(range.min, range.max);
}

// The value that a list, spread evenly over a particle's life, has now.
template <class T>
T OverLife(const std::vector<T>& values, const Particle& particle, T otherwise) {
    if (values.empty()) return otherwise;
    // Three values at 75% of life give a place of 1.5, halfway between the second and the third.
    // The clamp matters after a long frame, when a particle can be born with an age beyond its
    // life.
    const float place = Clamp01(1 - particle.remainingLifetime / particle.startLifetime) * (values.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

FloatRange FloatRange::FromJson(const Json& json) {
    const auto ends = quindle::FromJson<Vec2>(json);
    return {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    FIELDS(model, texture, additive, stretch, order);
    FIELDS(emissionEnabled, playOnEnable, rate, burst, delay, duration, maxParticles, whenDone);
    FIELDS(radius, box, direction, spread, speed, size, spin, colors, startColor);
    fields("lifetime", life);
    FIELDS(worldSpace, gravity, drag, sizeOverLife, colorOverLife, collidesWith);
}

void ParticleSystem::Validate() const {
    // OverLife divides by the lifetime, so it must be above zero.
    Require(life.min > 0 && life.max > 0, "particles need a lifetime");
    Require(maxParticles > 0, "maxParticles must be at least 1");
}

void ParticleSystem::OnWake() {
    static RandomStream seeds;
    // Each system gets its own stream, seeded from a shared one, so that copies of an effect do
    // not move alike.
    _chance = RandomStream(seeds.Next());
}

void ParticleSystem::OnEnable() {
    PaintedDrawable::OnEnable();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    PaintedDrawable::OnDisable();
    _particles.clear();
    _emitting = false;
    _finishDue = false;
}

void ParticleSystem::OnAfterMovement() {
    const float seconds = Time::Delta();
    // Moving comes before emitting, because Spawn already carries a newborn particle forward by
    // its age.
    if (!_particles.empty()) Move(seconds);
    if (_emitting) EmitOverTime(seconds);
    if (_finishDue && !IsPlaying()) FinishIfDone();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time; Clear is what removes them, without ending
    // emission.
    for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object()->GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Position(), 0);
}

void ParticleSystem::Start() {
    if (!IsRunning()) return;
    // Below zero until the delay has passed, so the duration is counted from the end of the delay.
    _clock = -delay;
    _owed = 0;
    _emitting = true;
    _burstDue = true;
    _finishDue = whenDone != WhenDone::Stay;
}

void ParticleSystem::EmitOverTime(float seconds) {
    _clock += seconds;
    if (_clock < 0) return;
    // The burst waits for the first frame, as an effect is usually enabled first and put in its place afterwards.
    if (std::exchange(_burstDue, false)) {
        // Set here so that the first births are not spread back to wherever the system was before.
        _lastPosition = Position();
        if (emissionEnabled) Emit(burst);
    }
    if (emissionEnabled && rate > 0) {
        // Births are spread over the frame and the way travelled in it, or a fast emitter would leave clumps.
        for (_owed += rate * seconds; _owed >= 1; --_owed) {
            // At a rate of 30 over 0.1 seconds, 3 are owed: they get ages of 0.067, 0.033 and 0,
            // and start two thirds, one third and none of the way back to the last position. A
            // remainder below one is carried to the next frame.
            const float age = (_owed - 1) / rate;
            Spawn(Lerp(Position(), _lastPosition, seconds > 0 ? age / seconds : 0), age);
        }
    }
    _lastPosition = Position();
    // Without a rate there is only the burst, so emission ends in the same frame. A duration of 0
    // means until stopped.
    if (rate <= 0 || (duration > 0 && _clock >= duration)) _emitting = false;
}

void ParticleSystem::Spawn(Vec3 origin, float age) {
    // Births over the limit are dropped, not put off.
    if (std::ssize(_particles) >= maxParticles) return;
    const Vec3 inBox(_chance.Range(-0.5f, 0.5f), _chance.Range(-0.5f, 0.5f), _chance.Range(-0.5f, 0.5f));
    const Vec3 place = _chance.InBall() * radius + inBox * box;
    // Even over the area of the cone's cap, not over its angle.
    const float narrowest = spread.min == spread.max ? 0 : spread.min;
    // An even choice of cosine is even over a sphere. With a spread from 0 to 60 degrees it runs
    // from 0.5 to 1, so half the headings lie beyond 41 degrees. Equal ends mean the full cone,
    // not a thin ring at that angle.
    const float along = _chance.Range(std::cos(spread.max * kDegToRad), std::cos(narrowest * kDegToRad));
    const float round = _chance.Range(0.0f, 2 * kPi), aside = std::sqrt(std::max(1 - along * along, 0.0f));
    const Vec3 heading =
        RotationBetween(kUp, direction) * Vec3(std::cos(round) * aside, along, std::sin(round) * aside);

    Particle& particle = _particles.emplace_back();
    const Quat turn = worldSpace ? object()->Rotation() : Quat();
    const float scale = SimulationScale();
    // In the object's own space turn and scale stay neutral, as the world matrix applies both when
    // drawing. With an object scale of 2, a size of 0.5 is stored as 1 in world space and as 0.5
    // otherwise.
    particle.velocity = turn * heading * Pick(_chance, speed) * scale;
    particle.position = (worldSpace ? origin : Vec3(0)) + turn * place * scale + particle.velocity * age;
    particle.startLifetime = Pick(_chance, life);
    particle.remainingLifetime = particle.startLifetime - age;
    particle.size = Pick(_chance, size) * scale;
    particle.spin = Pick(_chance, spin) * (_chance.Value() < 0.5f ? -1 : 1);
    particle.angle = particle.spin == 0 ? 0 : _chance.Range(0.0f, 360.0f);
    particle.spinAxis = _chance.OnSphere();
    particle.color = colors.empty() ? startColor : startColor * colors[_chance.Next() % colors.size()];
}

void ParticleSystem::Move(float seconds) {
    // The inverse rotation brings the world's down into the object's space, so particles fall the
    // right way however the object is turned.
    const Vec3 down = worldSpace ? -kUp : glm::conjugate(object()->Rotation()) * -kUp;
    const Vec3 fall = down * gravity * SimulationScale() * seconds;
    // Exponential decay does not depend on the frame rate: a drag of 2 leaves 37% of the speed
    // after half a second, in one step or in many.
    const float kept = std::exp(-drag * seconds);
    const Mat4 toWorld = SimulationToWorld();

    std::vector<RayHit> hits;
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept + fall;
        particle.remainingLifetime -= seconds;
        particle.angle += particle.spin * seconds;
        const Vec3 step = particle.velocity * seconds;
        if (collidesWith != 0 && particle.remainingLifetime > 0) {
            // The ray covers the whole step, so a fast particle is also tested against what lies
            // between its two places. The 0 keeps the translation out of the direction.
            const Vec3 from = toWorld * Vec4(particle.position, 1), way = toWorld * Vec4(step, 0);
            if (const auto hit = Physics::Raycast(from, way, Length(way), collidesWith, RayTriggers::Hit)) {
                hits.push_back(*hit);
                particle.remainingLifetime = 0;
            }
        }
        particle.position += step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

    // Reported last: a handler may switch this system off, or destroy what was hit.
    for (const RayHit& hit : hits) Report(hit);
}

void ParticleSystem::Report(const RayHit& hit) {
    if (!IsAlive() || !hit.collider->IsAlive()) return;
    SceneObject& target = *hit.collider->object();
    onHit(hit);
    // Rechecked each time round, because a handler may destroy either object or change the list of
    // components.
    for (size_t i = 0; IsAlive() && target.IsAlive() && i < target.components().size(); ++i) {
        Component& component = *target.components()[i];
        if (component.IsRunning()) Guarded("A particle's hit", [&] { component.OnParticleHit(*object()); });
    }
}

void ParticleSystem::FinishIfDone() {
    const auto systems = object()->GetAllInChildren<ParticleSystem>();
    // Waits for every system in the branch, as destroying or switching off the object affects
    // those below it too.
    if (std::ranges::any_of(systems, &ParticleSystem::IsPlaying)) return;
    _finishDue = false;
    if (whenDone == WhenDone::Destroy) {
        object()->Destroy();
    } else {
        object()->SetActive(false);
    }
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return worldSpace ? Mat4(1) : object()->WorldMatrix();
}

float ParticleSystem::SimulationScale() const {
    return worldSpace ? std::abs(object()->WorldScale().x) : 1;
}

void ParticleSystem::Collect(DrawList& list) {
    if (!model) {
        PaintedDrawable::Collect(list);
        return;
    }
    const Mat4 toWorld = SimulationToWorld();
    Appearance appearance{.shadows = Shadows::Off};
    for (const Particle& particle : _particles) {
        const Mat4 placed =
            glm::rotate(glm::translate(toWorld, particle.position), particle.angle * kDegToRad, particle.spinAxis);
        appearance.tint = particle.color * OverLife(colorOverLife, particle, Color());
        // The scale is multiplied in last and so acts first, about the particle's own centre; size
        // does not shift its position.
        list.AddMesh(*model, glm::scale(placed, Vec3(particle.size * OverLife(sizeOverLife, particle, 1.0f))),
                     appearance);
    }
}

Bounds ParticleSystem::PaintedBounds() const {
    if (_particles.empty()) return {};
    Bounds bounds;
    for (const Particle& particle : _particles) bounds.Include(Bounds::Around(particle.position, Vec3(particle.size)));
    return bounds.Transformed(SimulationToWorld());
}

void ParticleSystem::Paint(Canvas& canvas) {
    const View& view = canvas.view();
    const Mat4 toWorld = SimulationToWorld();
    const float scale = Length(toWorld[0]);
    canvas.SetBlend(additive ? Blend::Add : Blend::Normal);
    for (const Particle& particle : _particles) {
        const float half = particle.size * OverLife(sizeOverLife, particle, 1.0f) * scale / 2;
        Vec2 upward(std::sin(particle.angle * kDegToRad), std::cos(particle.angle * kDegToRad));
        float halfLength = half;
        const Vec3 streak = toWorld * Vec4(particle.velocity * stretch, 0);
        // A visible streak replaces the spin angle. A card of size 0.2 with a streak of 0.6 gets a
        // half length of 0.1 + 0.3, so 0.8 in all. Tiny streaks are passed over, since normalising
        // a zero vector would divide by zero.
        if (const Vec2 seen(glm::dot(streak, view.right), glm::dot(streak, view.up)); glm::length(seen) > 1e-4f) {
            upward = glm::normalize(seen);
            halfLength += glm::length(seen) / 2;
        }
        canvas.DrawCard(texture.get(), toWorld * Vec4(particle.position, 1),
                        (view.right * upward.y - view.up * upward.x) * half,
                        (view.right * upward.x + view.up * upward.y) * halfLength,
                        Color32::From(particle.color * OverLife(colorOverLife, particle, Color())));
    }
}

}  // namespace quindle
