/*
 * Checks how particle systems emit, move with their object, report hits and end, and how a trail
 * keeps and loses its points. The tests run frames and then read the particle list, the painted
 * bounds or whether the object still exists, and look at no picture.
 */
#include "engine/render/particle_system.h"

#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/render/lines.h"
#include "support/test_world.h"

namespace quindle {
namespace {

ParticleSystem& SpawnSystem(std::string_view fields) {
    return *Spawn(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields))->Get<ParticleSystem>();
}

TEST(ParticleSystem, EmitsAtItsRateWhileEmissionIsOnWithoutDrawingOrUsingTheGamesChance) {
    // A copy, so that its next number tells at the end whether the system has drawn from the
    // game's stream.
    const RandomStream before = Random::Stream();
    ParticleSystem& system = SpawnSystem(R"("rate": 20, "burst": 5, "lifetime": 9, "maxParticles": 40)");
    RunSeconds(1);
    EXPECT_NEAR(system.particles().size(), 25, 1);
    system.emissionEnabled = false;
    RunSeconds(1);
    EXPECT_NEAR(system.particles().size(), 25, 1);
    system.emissionEnabled = true;
    // 20 a second for 2 more seconds would make 65, so the limit of 40 holds; a lifetime of 9 lets
    // none die before.
    RunSeconds(2);
    EXPECT_EQ(system.particles().size(), 40u);
    EXPECT_EQ(RandomStream(before).Next(), Random::Stream().Next());
    EXPECT_FALSE(Display::hasContext());
}

TEST(ParticleSystem, BurstsWhereItWasPutAndLeavesWorldParticlesBehind) {
    for (const bool worldSpace : {true, false}) {
        ParticleSystem& system = SpawnSystem(R"("burst": 1, "speed": 0)");
        system.worldSpace = worldSpace;
        // Moved before its first frame, so the burst belongs at 5 and not where the system was
        // spawned.
        system.object()->SetPosition({5, 0, 0});
        RunFrames();
        system.object()->SetPosition({9, 0, 0});
        RunFrames();
        EXPECT_TRUE(Near(system.PaintedBounds().center(), {worldSpace ? 5 : 9, 0, 0}));
    }
}

TEST(ParticleSystem, ReportsOneHitForEachParticleEvenWhenTheHandlerDestroysTheTarget) {
    const Ref<SceneObject> roof = Spawn(R"({"at": [0, 3, 0], "layer": 1, "BoxCollider": {"size": [9, 0.1, 9]}})");
    ParticleSystem& system = SpawnSystem(R"("burst": 7, "speed": 30, "spread": 0, "collidesWith": 2)");
    int hits = 0;
    system.onHit.Add(&system, [&](const RayHit& hit) {
        // Reached at the second hit of the second burst: the roof is gone, and the other five
        // particles must report nothing.
        if (++hits == 9) hit.collider->object()->Destroy();
    });
    RunSeconds(0.3f);
    EXPECT_EQ(hits, 7);
    EXPECT_TRUE(system.particles().empty());

    system.Play();
    RunSeconds(0.3f);
    EXPECT_EQ(hits, 9);
    EXPECT_FALSE(roof);
}

TEST(ParticleSystem, DestroysItsObjectOnlyWhenTheSystemsBelowHaveFinishedToo) {
    const Ref<SceneObject> effect = Spawn(R"({"ParticleSystem": {"burst": 1, "lifetime": 0.2, "whenDone": "Destroy"},
        "children": [{"ParticleSystem": {"delay": 0.5, "burst": 1, "lifetime": 0.5}}]})");
    // The upper system is done after 0.2 seconds, the lower one after 0.5 + 0.5 = 1.
    RunSeconds(0.9f);
    EXPECT_TRUE(effect);
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
}

TEST(Trail, KeepsItsLastSecondsAndFadesAwayWhenItStopsEmitting) {
    Trail& trail = *Spawn(R"({"Trail": {"seconds": 0.2, "width": 0}})")->Get<Trail>();
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.object()->SetPosition(trail.Position() + kRight);
            RunFrames();
        }
    };
    drive(30);
    EXPECT_NEAR(trail.PaintedBounds().size().x, 9, 1.01f);
    trail.emitting = false;
    drive(3);
    // The object is at 33 by now, but the trail still ends where emission stopped.
    EXPECT_EQ(trail.PaintedBounds().max.x, 30);
    drive(10);
    EXPECT_TRUE(trail.PaintedBounds().IsEmpty());
}

}  // namespace
}  // namespace quindle
