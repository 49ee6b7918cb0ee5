#include "engine/physics/shape_queries.h"

#include <btBulletCollisionCommon.h>

#include <gtest/gtest.h>

namespace quindle {
namespace {

struct Placement {
    btVector3 sphereAt;
    float radius;
    btVector3 halfBox;
    float boxTurn;  // about the upward axis, in radians
};

// The quick answers for spheres must be those of the general search that a moving shape takes, at edges and corners,
// on rounded margins, for boxes too thin to keep their whole margin, and against spheres and capsules of both kinds.
TEST(ShapeQueries, SpheresMeetBoxesSpheresAndCapsulesAsTheGeneralSearchSays) {
    const Placement placements[] = {
        {{0, 0, 0}, 0.25f, {1, 1, 1}, 0},
        {{1.2f, 0, 0}, 0.25f, {1, 1, 1}, 0},
        {{1.3f, 0, 0}, 0.25f, {1, 1, 1}, 0},
        {{1.22f, 1.22f, 0}, 0.25f, {1, 1, 1}, 0},
        {{1.15f, 1.15f, 0}, 0.25f, {1, 1, 1}, 0},
        {{1.1f, 1.1f, 1.1f}, 0.25f, {1, 1, 1}, 0},
        {{1.17f, 1.17f, 1.17f}, 0.3f, {1, 1, 1}, 0},
        {{1.5f, 0, 0.3f}, 0.6f, {1, 0.5f, 2}, 0.7f},
        {{1.9f, 0, 1.9f}, 0.6f, {1, 0.5f, 2}, 0.7f},
        {{0, 0.06f, 0}, 0.05f, {3, 0.01f, 3}, 0},
        {{0, 0.08f, 0}, 0.05f, {3, 0.01f, 3}, 0},
        {{0.4f, 0, 0}, 0.5f, {0.02f, 0.02f, 0.02f}, 0},
        {{0.6f, 0, 0}, 0.5f, {0.02f, 0.02f, 0.02f}, 0},
    };
    const btVector3 still(0, 0, 0);
    for (const Placement& placement : placements) {
        SCOPED_TRACE(::testing::Message() << "sphere at " << placement.sphereAt.x() << ", " << placement.sphereAt.y()
                                          << ", " << placement.sphereAt.z() << " of radius " << placement.radius);
        const btSphereShape ball(placement.radius);
        const btBoxShape box(placement.halfBox);
        const PlacedShape sphere{&ball, btTransform(btQuaternion::getIdentity(), placement.sphereAt)};
        const PlacedShape cuboid{&box, btTransform(btQuaternion(btVector3(0, 1, 0), placement.boxTurn), {0.1f, 0, 0})};
        const bool expected = SweptOverlap(sphere, still, cuboid);
        EXPECT_EQ(Overlap(sphere, cuboid), expected);
        EXPECT_EQ(Overlap(cuboid, sphere), expected);

        const btSphereShape other(placement.halfBox.x());
        const btCapsuleShape pill(placement.halfBox.x(), placement.halfBox.y() * 2);
        const btCapsuleShapeZ lyingPill(placement.halfBox.x(), placement.halfBox.z() * 2);
        for (const btCollisionShape* shape :
             std::initializer_list<const btCollisionShape*>{&other, &pill, &lyingPill}) {
            const PlacedShape second{shape, cuboid.pose};
            EXPECT_EQ(Overlap(sphere, second), SweptOverlap(sphere, still, second)) << shape->getName();
            EXPECT_EQ(Overlap(second, sphere), SweptOverlap(sphere, still, second)) << shape->getName();
        }
    }
}

}  // namespace
}  // namespace quindle
