/*
 * Walks agents to their destinations in legs: straight onto the mesh if they stand beside it, over
 * it as crowd members, then straight to the end. Plan chooses the first leg, and AdvanceLeg moves
 * on from one to the next until Arrive. Each frame, MoveAll lets all agents set their pace,
 * updates the shared crowd once, and then has them follow their members. An agent's `_crowd` is
 * set only while it holds a place there, and every way out goes through LeaveCrowd.
 */
#include "engine/navigation/path_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"

namespace quindle {
namespace {

// Metres. A walk this short, such as moving up in a queue, is not worth a path; nor is the end of a longer one.
constexpr float kStraightWalk = 1.2f;
constexpr float kLastStretch = 0.6f;
constexpr float kLongestStepOffMesh = 1.5f;
// Also the slack allowed between an agent, its object and its crowd member before they count as
// apart.
constexpr float kThere = 0.02f;
// Shyness fades out over the last metres, so that even the middle of a throng can be reached.
constexpr float kShyness = 2;
constexpr float kShynessFade = 3;
constexpr float kFacingTolerance = 0.5f;  // degrees

std::vector<PathAgent*> agents;

float GroundDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

FRAME_STEP(Phase::Navigation, [] { PathAgent::MoveAll(Time::Delta()); });

}  // namespace

REGISTER_COMPONENT(PathAgent);

void PathAgent::Describe(Fields& fields) {
    fields("speed", _speed)("turnSpeed", _turnSpeed)("personalSpace", _personalSpace)("canMove", _canMove);
    fields("traversableTags", _traversableTags);
}

void PathAgent::OnEnable() {
    agents.push_back(this);
}

void PathAgent::OnDisable() {
    std::erase(agents, this);
    LeaveCrowd();
    // Standing drops the walk, so an agent that is enabled again waits for a new destination.
    _leg = Leg::Standing;
    _velocity = Vec3(0);
    _facing.reset();
}

void PathAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    Plan();
}

void PathAgent::Stop() {
    if (_leg != Leg::Standing) Arrive();
}

float PathAgent::remainingDistance() const {
    // This is the straight line to the end of the path, not the length of the way round obstacles.
    return hasArrived() ? 0 : GroundDistance(Position(), _pathEnd);
}

void PathAgent::SetCanMove(bool canMove) {
    // The new value is stored before Plan runs below, because JoinCrowd turns away an agent that
    // cannot move.
    if (std::exchange(_canMove, canMove) == canMove) return;
    _velocity = Vec3(0);
    _facing.reset();
    if (!canMove) {
        LeaveCrowd();
    } else {
        // A seat may have left it tilted.
        object()->SetRotation(FromEuler(0, object()->Euler().y, 0));
        if (!hasArrived()) Plan();
    }
}

void PathAgent::Face(Vec3 direction) {
    if (GroundDistance(direction, Vec3(0)) > 0) _facing = LookRotation({direction.x, 0, direction.z});
}

void PathAgent::Plan() {
    NavMesh* mesh = NavMesh::current();
    _position = Position();
    _pathEnd = _destination;
    // Ends are brought to the height of the mesh, so a goal given above or below it can still be
    // reached.
    if (mesh) _pathEnd.y = mesh->Position().y;

    const float distance = Distance(_position, _pathEnd);
    if (distance <= kThere) return Stop();
    // An agent sent elsewhere in mid-walk keeps its member, and with it its motion in the crowd.
    // This must be worked out before `_leg` is overwritten.
    const bool keepsPlace =
        _leg == Leg::OverMesh && _crowd && GroundDistance(_crowd->PositionOf(_member), _position) <= kThere;
    _leg = Leg::Straight;
    if (distance > kStraightWalk && !keepsPlace) JoinCrowd(/*mayBuildMesh=*/true);
    // Without a place, because there is no mesh or the crowd is full, the agent walks straight to
    // its goal.
    if (distance <= kStraightWalk || !_crowd) return LeaveCrowd();

    const Vec3 reachable = _crowd->Route(_member, _pathEnd, _traversableTags);
    _meshExit = {reachable.x, _pathEnd.y, reachable.z};
    // A goal 1 m off the mesh is still walked to from the exit. One 5 m off, say deep inside a
    // building, is given up and the walk ends at the exit.
    if (GroundDistance(_meshExit, _pathEnd) > kLongestStepOffMesh) _pathEnd = _meshExit;
    _leg = Distance(CrowdPosition(), _position) > kThere ? Leg::ToMesh : Leg::OverMesh;
}

// Standing members steer nowhere; they are there for the others to walk round.
void PathAgent::Arrive() {
    _leg = Leg::Standing;
    _velocity = Vec3(0);
    _position = Position();
    JoinCrowd(/*mayBuildMesh=*/false);
}

void PathAgent::JoinCrowd(bool mayBuildMesh) {
    LeaveCrowd();
    NavMesh* mesh = NavMesh::current();
    // The call to crowd() comes last because it may build the mesh, which an agent that cannot
    // join, or has merely arrived, should not cause.
    if (!IsRunning() || !_canMove || !mesh || (!mayBuildMesh && !mesh->_isBuilt) || !mesh->crowd()) return;
    if (const auto member = mesh->crowd()->Join(_position, _personalSpace)) {
        _crowd = mesh->crowd();
        _member = *member;
    }
}

void PathAgent::LeaveCrowd() {
    // The shared pointer keeps the crowd alive until its members have left, even if its NavMesh is
    // gone.
    if (_crowd) _crowd->Leave(_member);
    _crowd.reset();
}

Vec3 PathAgent::CrowdPosition() const {
    const Vec3 position = _crowd->PositionOf(_member);
    return {position.x, _pathEnd.y, position.z};
}

// No member may be read before the update or paced after it, hence the separate loops. Time
// standing still is skipped, as Move divides by it.
void PathAgent::MoveAll(float seconds) {
    if (seconds <= 0 || agents.empty()) return;
    for (PathAgent* agent : agents) agent->PrepareMove();
    if (NavMesh* mesh = NavMesh::current(); mesh && mesh->_crowd) mesh->_crowd->Update(seconds);
    for (PathAgent* agent : agents) agent->Move(seconds);
}

void PathAgent::PrepareMove() {
    if (!_canMove || hasArrived()) return;
    // The object is not where the last move left it, so something else has placed it and the old
    // path no longer fits.
    const bool wasPlaced = Distance(Position(), _position) > kThere;
    const bool lostItsMesh = _crowd && (!NavMesh::current() || NavMesh::current()->_crowd != _crowd);
    // This must come before Plan, which could otherwise keep the place in the old crowd.
    if (lostItsMesh) LeaveCrowd();
    if (wasPlaced || lostItsMesh) Plan();

    if (_leg == Leg::OverMesh) {
        // At 1.8 m from the exit this is (1.8 - 0.6) / (3 - 0.6) = 0.5, which halves the shyness
        // to 1.
        const float farness = InverseLerp(kLastStretch, kShynessFade, GroundDistance(_position, _meshExit));
        _crowd->SetPace(_member, _speed, kShyness * farness);
    } else if (_leg == Leg::ToMesh) {
        // The member waits at its place on the mesh while the agent walks up to it.
        _crowd->SetPace(_member, 0, 0);
    }
}

void PathAgent::Move(float seconds) {
    if (!_canMove) return;
    if (!hasArrived()) {
        const Vec3 next = NextPosition(_speed * seconds);
        _velocity = (next - _position) / seconds;
        _position = next;
        object()->SetPosition(next);
        Face(_velocity);
        AdvanceLeg();
    }
    // Turning goes on after arrival, so a standing agent can still be told to face somewhere.
    Turn(seconds);
}

Vec3 PathAgent::NextPosition(float stride) const {
    if (_leg == Leg::OverMesh) return CrowdPosition();
    return MoveTowards(_position, _leg == Leg::ToMesh ? CrowdPosition() : _pathEnd, stride);
}

void PathAgent::AdvanceLeg() {
    if (_leg == Leg::ToMesh && Distance(_position, CrowdPosition()) <= kThere) {
        _leg = Leg::OverMesh;
    } else if (_leg == Leg::OverMesh && GroundDistance(_position, _meshExit) <= kLastStretch) {
        _leg = Leg::Straight;
        LeaveCrowd();
    } else if (_leg == Leg::Straight && _position == _pathEnd) {
        Arrive();
    }
}

void PathAgent::Turn(float seconds) {
    if (!_facing) return;
    const Quat rotation = object()->Rotation();
    if (Angle(rotation, *_facing) > kFacingTolerance) {
        object()->SetRotation(RotateTowards(rotation, *_facing, _turnSpeed * seconds));
    } else {
        _facing.reset();
    }
}

void PathFindingExtends::ChangeTraversable(PathAgent& agent, int tag, bool traversable) {
    // Tag 2 is bit 4, so forbidding it turns 0xffff into 0xfffb. With any bit cleared,
    // Crowd::Route also stops the agent from taking shortcuts.
    const int bit = 1 << tag;
    agent.SetTraversableTags(
        static_cast<uint16_t>(traversable ? agent.traversableTags() | bit : agent.traversableTags() & ~bit));
}

}  // namespace quindle
