/*
 * Measures placed shapes against each other with Bullet's GJK and EPA solvers, and casts rays at
 * them. The solvers take convex shapes, so a mesh is first split into the triangles near the other
 * shape, and each triangle is handled as a convex piece. Gap is the common measure: the sweep
 * repeats it, the penetration query falls back from it to a deeper solver, and the closest point
 * keeps its smallest result. Overlap tries plain formulas for spheres first, then runs a sweep
 * without motion. No state is kept between calls.
 */
#include "engine/physics/shape_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace quindle {
namespace {

// A gap this small counts as a touch. The sweep closes in by steps and may never land on exactly
// zero, and the plain sphere tests add the same amount so that both ways agree.
constexpr float kTouching = 1e-3f;
constexpr int kMaxSweepSteps = 32;

// The cast is unchecked, so callers must pass a shape whose isConvex() holds.
const btConvexShape* Convex(const PlacedShape& placed) {
    return static_cast<const btConvexShape*>(placed.shape);
}

// The gap between two convex shapes; none when even their cores, the shapes less their margins, overlap.
std::optional<Separation> Gap(const PlacedShape& a, const PlacedShape& b) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(Convex(a), a.pose, Convex(b), b.pose, guess, result)) return std::nullopt;
    // Bullet measures here between the cores, without margins. Cores 0.4 apart with margins of 0.5
    // and 0.04 give a distance of -0.14, so a shallow overlap shows as a negative gap and not as
    // none.
    const btVector3 between = result.witnesses[0] - result.witnesses[1];
    // Cores that just touch leave no direction to normalise, so they count as overlapping.
    if (between.fuzzyZero()) return std::nullopt;
    return Separation{between.length() - a.shape->getMargin() - b.shape->getMargin(), between.normalized()};
}

std::optional<Separation> DeepPenetration(const PlacedShape& a, const PlacedShape& b) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    if (!btGjkEpaSolver2::Penetration(Convex(a), a.pose, Convex(b), b.pose, guess, result)) return std::nullopt;
    // In an overlap the witnesses lie the other way round than in Gap. Subtracting them in reverse
    // keeps the normal pointing the way `a` has to move to leave `b`.
    const btVector3 out = result.witnesses[1] - result.witnesses[0];
    if (out.fuzzyZero()) return std::nullopt;
    return Separation{-out.length(), out.normalized()};
}

// Visits `shape` itself when it is convex, else those of its triangles that lie near the world box low..high.
template <class Visit>
void ForEachConvexPiece(const PlacedShape& shape, const btVector3& low, const btVector3& high, Visit visit) {
    if (shape.shape->isConvex()) return visit(shape);

    struct Triangles : btTriangleCallback {
        Triangles(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives only for this call, so a visitor must not keep the piece or its
            // shape pointer.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet gives a new shape a margin of its own, which would make the mesh thicker than
            // its triangles.
            triangle.setMargin(0);
            visit(PlacedShape{&triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
    } triangles(shape.pose, visit);
    btVector3 localLow, localHigh;
    // The mesh looks its triangles up in its own space. The turned box is enclosed in a new one,
    // which may let in a few more triangles but loses none.
    btTransformAabb(low, high, 0, shape.pose.inverse(), localLow, localHigh);
    static_cast<const btConcaveShape*>(shape.shape)->processAllTriangles(&triangles, localLow, localHigh);
}

// Advances by the gap, which can never step over a touch.
bool ConvexSweptOverlap(PlacedShape a, const btVector3& motion, const PlacedShape& b) {
    // The pose passed in is the one at the end of the motion, so the start lies `motion` behind
    // it. The rotation stays that of the end throughout.
    const btVector3 start = a.pose.getOrigin() - motion;
    float time = 0;
    for (int step = 0; step < kMaxSweepSteps && time <= 1; ++step) {
        a.pose.setOrigin(start + motion * time);
        const auto gap = Gap(a, b);
        // No gap means that the cores overlap, which is a touch as well.
        if (!gap || gap->distance <= kTouching) return true;
        // The normal points from `b` to `a`, so this is the approach over the whole motion. If it
        // is not positive, convex shapes on a straight path cannot meet any more; with zero motion
        // the first gap alone decides.
        const float closing = -motion.dot(gap->normal);
        if (closing <= 0) return false;
        // With a gap of 2 and an approach of 10, time grows by 0.2. Past 1 the motion has ended
        // without a touch.
        time += gap->distance / closing;
    }
    return false;
}

// A sphere is its centre grown by its margin, and a box its core grown by its own: the gap between the cores decides.
bool SphereMeetsBox(const PlacedShape& sphere, const PlacedShape& box) {
    const auto& cuboid = *static_cast<const btBoxShape*>(box.shape);
    // Taking absolute values in the box's space folds its eight corners into one. With core half
    // extents of 1, a centre at (1.3, 0.5, -1.4) gives (0.3, -0.5, 0.4), and with negatives set to
    // zero the distance is 0.5.
    btVector3 outside = box.pose.invXform(sphere.pose.getOrigin()).absolute() - cuboid.getHalfExtentsWithoutMargin();
    outside.setMax(btVector3(0, 0, 0));
    return outside.length() <= sphere.shape->getMargin() + cuboid.getMargin() + kTouching;
}

// A capsule is a segment grown by its radius, which is its margin.
bool SphereMeetsCapsule(const PlacedShape& sphere, const PlacedShape& capsule) {
    const auto& pill = *static_cast<const btCapsuleShape*>(capsule.shape);
    const btVector3 centre = capsule.pose.invXform(sphere.pose.getOrigin());
    btVector3 nearest(0, 0, 0);
    // The nearest point of the segment has the centre's height, held between the two ends. With a
    // half height of 1, a centre 1.4 up and 0.3 aside is measured from the end at 1, a distance of
    // 0.5.
    nearest[pill.getUpAxis()] = btClamped(centre[pill.getUpAxis()], -pill.getHalfHeight(), pill.getHalfHeight());
    return centre.distance(nearest) <= sphere.shape->getMargin() + pill.getMargin() + kTouching;
}

// Most triggers meet spheres, and for those the answer needs no search: the same one the search gives, for less.
std::optional<bool> PlainOverlap(const PlacedShape& a, const PlacedShape& b) {
    const int kinds[] = {a.shape->getShapeType(), b.shape->getShapeType()};
    if (kinds[0] == SPHERE_SHAPE_PROXYTYPE && kinds[1] == SPHERE_SHAPE_PROXYTYPE) {
        return a.pose.getOrigin().distance(b.pose.getOrigin()) <=
               a.shape->getMargin() + b.shape->getMargin() + kTouching;
    }
    if (kinds[0] == SPHERE_SHAPE_PROXYTYPE && kinds[1] == BOX_SHAPE_PROXYTYPE) return SphereMeetsBox(a, b);
    if (kinds[0] == BOX_SHAPE_PROXYTYPE && kinds[1] == SPHERE_SHAPE_PROXYTYPE) return SphereMeetsBox(b, a);
    if (kinds[0] == SPHERE_SHAPE_PROXYTYPE && kinds[1] == CAPSULE_SHAPE_PROXYTYPE) return SphereMeetsCapsule(a, b);
    if (kinds[0] == CAPSULE_SHAPE_PROXYTYPE && kinds[1] == SPHERE_SHAPE_PROXYTYPE) return SphereMeetsCapsule(b, a);
    // None means that there is no formula for this pair, not that the shapes are apart.
    return std::nullopt;
}

}  // namespace

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    const std::optional<bool> plain = PlainOverlap(a, b);
    return plain ? *plain : SweptOverlap(a, btVector3(0, 0, 0), b);
}

bool SweptOverlap(const PlacedShape& a, const btVector3& motion, const PlacedShape& b) {
    // Only `b` may be a mesh below, so the two are swapped if `a` is one. Seen from `a`, `b` moved
    // the opposite way. Two meshes never overlap here.
    if (!a.shape->isConvex()) return b.shape->isConvex() && SweptOverlap(b, -motion, a);
    if (b.shape->isConvex()) return ConvexSweptOverlap(a, motion, b);

    btVector3 low, high;
    a.shape->getAabb(a.pose, low, high);
    // The box is stretched back over the whole path: 4..5 on an axis with a motion of 3 becomes
    // 1..5. Without this, triangles passed on the way would not be visited.
    low.setMin(low - motion);
    high.setMax(high - motion);
    bool touched = false;
    ForEachConvexPiece(b, low, high,
                       [&](const PlacedShape& piece) { touched = touched || ConvexSweptOverlap(a, motion, piece); });
    return touched;
}

void ForEachPenetration(const PlacedShape& convex, const PlacedShape& other,
                        const std::function<void(const Separation&)>& report) {
    btVector3 low, high;
    convex.shape->getAabb(convex.pose, low, high);
    ForEachConvexPiece(other, low, high, [&](const PlacedShape& piece) {
        auto separation = Gap(convex, piece);
        // Gap sees overlaps of the margins only; once the cores overlap, the deeper solver has to
        // find the way out.
        if (!separation) separation = DeepPenetration(convex, piece);
        if (separation && separation->distance < 0) report(*separation);
    });
}

btVector3 ClosestPointOn(const PlacedShape& shape, const btVector3& point) {
    // A sphere of radius zero has no margin either, so it stands for the bare point.
    const btSphereShape dot(0);
    const PlacedShape probe{&dot, btTransform(btQuaternion::getIdentity(), point)};
    btVector3 low, high;
    shape.shape->getAabb(shape.pose, low, high);
    Separation nearest{BT_LARGE_FLOAT, btVector3(0, 0, 0)};
    ForEachConvexPiece(shape, low, high, [&](const PlacedShape& piece) {
        // A point within the core gives distance zero and no normal, which leaves it where it is.
        const Separation gap = Gap(probe, piece).value_or(Separation{0, btVector3(0, 0, 0)});
        if (gap.distance < nearest.distance) nearest = gap;
    });
    // The normal leads from the shape to the point, so the way back is against it. A negative
    // distance, inside the margin, is held at zero. If no triangle was visited, the zero normal
    // returns the point unchanged.
    return point - nearest.normal * btMax(nearest.distance, 0.f);
}

std::optional<ShapeRayHit> CastRay(const PlacedShape& shape, const btVector3& from, const btVector3& to) {
    // Bullet's iterative cast is centimetres out on a box as long as a runway; the slab test is exact.
    if (shape.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape*>(shape.shape)->getHalfExtentsWithMargin();
        const btVector3 start = shape.pose.invXform(from);
        ShapeRayHit hit;
        // The largest component is negative only when all three are, so a ray that starts inside
        // the box hits nothing.
        if ((start.absolute() - half)[(start.absolute() - half).maxAxis()] < 0) return std::nullopt;
        // The fraction is also an input: its initial 1 ends the search at `to`.
        if (!btRayAabb(start, shape.pose.invXform(to), -half, half, hit.fraction, hit.normal)) return std::nullopt;
        hit.normal = shape.pose.getBasis() * -hit.normal;  // Bullet's points inwards
        return hit;
    }

    // An empty object is enough, as shape and pose are passed separately, but it must exist:
    // hasHit() checks whether the result has an object.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btQuaternion upright = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), &object, shape.shape,
                                    shape.pose, result);
    if (!result.hasHit()) return std::nullopt;
    return ShapeRayHit{result.m_closestHitFraction, result.m_hitNormalWorld.normalized()};
}

}  // namespace quindle
