// Walks its object to a destination over the scene's NavMesh, or in a straight line when there is none.
//
// Agents lean away from each other but never block or shove, so each one arrives. The object may be put anywhere at any
// time; from a place off the mesh, such as a seat, the agent first walks straight back to it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace quindle {

class Crowd;

class PathAgent : public Component {
public:
    void Describe(Fields& fields) override;

    // A destination more than a step off the mesh is exchanged for the nearest point that can be reached.
    void SetDestination(Vec3 destination);
    Vec3 destination() const { return _destination; }
    // Stands still and forgets the destination.
    void Stop();
    // True while it has nowhere to go.
    bool hasArrived() const { return _leg == Leg::Standing; }
    // In a straight line to where the walk will end.
    float remainingDistance() const;

    // While false, something else (a seat) owns the transform.
    bool canMove() const { return _canMove; }
    void SetCanMove(bool canMove);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vec3 velocity() const { return _velocity; }

    // Turns to that direction while standing; walking forgets it.
    void Face(Vec3 direction);

    // One bit for each area tag (NavArea) that paths may cross.
    uint16_t traversableTags() const { return _traversableTags; }
    void SetTraversableTags(uint16_t tags) { _traversableTags = tags; }

    // Moves every agent. Called by the frame loop between the frame and after-movement steps.
    static void MoveAll(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Leg { Standing, ToMesh, OverMesh, Straight };

    void PrepareMove();
    void Move(float seconds);
    void Plan();
    void Arrive();
    void JoinCrowd(bool mayBuildMesh);
    void LeaveCrowd();
    Vec3 CrowdPosition() const;
    Vec3 NextPosition(float stride) const;
    void AdvanceLeg();
    void Turn(float seconds);

    float _speed = 2;
    float _turnSpeed = 540;  // degrees a second
    float _personalSpace = 0.9f;
    bool _canMove = true;
    uint16_t _traversableTags = 0xffff;

    Leg _leg = Leg::Standing;
    Vec3 _destination{0};
    Vec3 _meshExit{0};  // where the path over the mesh ends
    Vec3 _pathEnd{0};
    Vec3 _position{0};  // where it last left the object
    Vec3 _velocity{0};
    std::optional<Quat> _facing;
    std::shared_ptr<Crowd> _crowd;  // set while it is a member
    int _member = 0;
};

struct PathFindingExtends {
    // Lets the agent's paths cross land with that area tag, or keeps them off it.
    static void ChangeTraversable(PathAgent& agent, int tag, bool traversable);
};

}  // namespace quindle
