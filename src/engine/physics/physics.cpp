/*
 * Runs the physics part of a frame and answers rays and layer questions. StepPhysics moves the
 * bodies, then updates the triggers, and both put their events in one queue that is delivered
 * last. LayerMatrix writes its rules through Physics into the ColliderSet, whose colliders Raycast
 * searches.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_pairs.h"

namespace quindle {
namespace {

constexpr int kLayerCount = 32;
constexpr float kLongestRay = 1e4f;

void StepPhysics() {
    static TriggerPairs triggers;
    static ContactEvents events;
    // With no time passed nothing is stepped or delivered, and pushes stay queued for a later
    // frame.
    if (Time::Delta() == 0) return;

    ColliderSet& colliders = ColliderSet::inst();
    Simulation::inst().Step(Time::Delta(), events);
    colliders.BeginStep(Time::Delta());
    triggers.Update(colliders, events);
    colliders.EndStep();
    // Handlers run only after EndStep, so what they do to colliders does not fall within the
    // triggers' update.
    events.Deliver();
}

FRAME_STEP(Phase::Physics, StepPhysics);

// Sets the layer matrix from content when it wakes. Its rules apply in order.
class LayerMatrix : public Component {
public:
    void Describe(Fields& fields) override { fields("rules", _rules); }

    void Validate() const override {
        for (const Rule& rule : _rules) {
            // A rule without meetsOnly has its ignores checked twice, which does no harm. The
            // range matters because MaskOfLayer shifts a 32-bit one by the layer.
            for (const auto& layers : {std::vector{rule.layer}, rule.ignores, rule.meetsOnly.value_or(rule.ignores)}) {
                for (int layer : layers) Require(layer >= 0 && layer < kLayerCount, "layers run from 0 to 31");
            }
        }
    }

    void OnWake() override {
        for (const Rule& rule : _rules) {
            // An absent meetsOnly changes nothing, while an empty one parts the layer from all 32.
            // The ignores follow and win: meetsOnly {0, 3} with ignores {3} leaves only layer 0.
            for (int other = 0; rule.meetsOnly && other < kLayerCount; ++other) {
                Physics::SetLayersMeet(rule.layer, other, std::ranges::count(*rule.meetsOnly, other) > 0);
            }
            for (int other : rule.ignores) Physics::SetLayersMeet(rule.layer, other, false);
        }
    }

private:
    struct Rule {
        int layer = 0;
        std::optional<std::vector<int>> meetsOnly;
        std::vector<int> ignores;

        void Describe(Fields& fields) { FIELDS(layer, meetsOnly, ignores); }
    };

    std::vector<Rule> _rules;
};

REGISTER_COMPONENT(LayerMatrix);

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                       RayTriggers triggers) {
    // A unit direction makes a hit's fraction times the length a true distance: 0.25 of a ray of 8
    // is 2.
    direction = Normalized(direction);
    length = std::min(length, kLongestRay);
    if (direction == Vec3(0) || length <= 0) return std::nullopt;

    const std::array ends = {ToBullet(origin), ToBullet(origin + direction * length)};
    std::optional<RayHit> nearest;
    const auto castAmong = [&](ColliderSet::Kind kind) {
        ColliderSet::inst().Refresh(kind);
        ColliderSet::inst().ForEachNear(
            kind, btDbvtVolume::FromPoints(ends.data(), 2), [&](const ColliderProxy& proxy) {
                const auto hit =
                    layers & MaskOfLayer(proxy.layer) ? CastRay(proxy.placed(), ends[0], ends[1]) : std::nullopt;
                // Only a strictly nearer hit replaces the one found. Solids are cast first, so a
                // solid wins over a trigger at the same distance.
                if (!hit || (nearest && nearest->distance <= hit->fraction * length)) return;
                const float distance = hit->fraction * length;
                nearest = RayHit{proxy.collider, origin + direction * distance, FromBullet(hit->normal), distance};
            });
    };
    castAmong(ColliderSet::kSolids);
    if (triggers == RayTriggers::Hit) castAmong(ColliderSet::kTriggers);
    return nearest;
}

bool Physics::LayersMeet(int a, int b) {
    return ColliderSet::inst().LayersMeet(a, b);
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
    ColliderSet::inst().SetLayersMeet(a, b, meet);
}

Vec3 Physics::gravity() {
    return Simulation::inst().gravity;
}

}  // namespace quindle
