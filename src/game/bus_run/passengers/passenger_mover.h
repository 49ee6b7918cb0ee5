// One pooled passenger: it waits at a station, runs for the bus, rides, and walks off to the park. The static side is
// the registry of all of them, with the group operations that the bus, the stations and the level flow call.
#pragma once

#include <vector>

#include "foundation/scene_tools/zenk_tagger.h"

namespace quindle {

class Bus;
class RigidChaser;

enum class PassengerState { FREE, TRACK, ABOARD, SIT, UNBOARD, DIE, EXPLODE, MISS };

class PassengerMover : public ZenkTagger {
public:
    // Every passenger's frame step; the bus runs it.
    static void GlobalUpdate();
    // Returns every passenger to the pool.
    static void CleanAll();
    static const std::vector<Ref<PassengerMover>>& all() { return _lstAllPassengers; }

    // Everybody in the bus gets off. True when there was nobody.
    static bool Unaboard();
    // Up to that many get off, from the middle of the bus outwards; -1 means all.
    static void Unaboard(int cnt2Unaboard);
    static bool HasPassengerUnaboard();
    // Everybody in the bus is blown out, and waits for Revive or CleanRelive.
    static void OnExplode();
    // One passenger is thrown out for good.
    static void ShakeOutOnce();
    static bool HasRevive();
    static void Revive();
    static void CleanRelive();

    static void SortPassenger();
    static int SortInMiddle(const SceneObject& a, const SceneObject& b);
    // Positive when the target lies to the right of the heading.
    static float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
    static void InBusInertiaSimulate(Quat rotation);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    PassengerState state() const { return _state; }
    bool InBus() const { return _state == PassengerState::ABOARD || _state == PassengerState::SIT; }
    bool IsOnSit() const { return _state == PassengerState::SIT; }
    float velocity() const;

    void ChangeState(PassengerState state);
    void TryCatchBus();
    void OnGetDoor();
    void OnAboard(int sitIdx, SceneObject* tlHolder);
    void OnUnboard();
    // The bus has left the station. True unless this passenger is in it.
    bool MissingBus();
    void OnCrash();
    void ShakeOut();
    void Recover(Bus& bus);
    // The passenger has reached the park.
    void Free2Die();
    void DelayRecycleSelf(float delay);
    void RecycleSelf();

private:
    static std::vector<PassengerMover*> PassengersInBus();

    void Step(Bus& bus);
    void UpdateTarget(Bus& bus);
    void UpdateSpeed();
    bool FixFacing2(Vec3& facing2) const;
    // Riders sit rigidly; they do not lean with the bus.
    void SimulateInertiaFacing(Quat /*rotation*/) {}

    static std::vector<Ref<PassengerMover>> _lstAllPassengers;
    static std::vector<Ref<PassengerMover>> _lstWait4Relive;

    Ref<RigidChaser> _mover;
    PassengerState _state = PassengerState::FREE;
    int _idxSit = 0;
    Vec3 _posOrignal{0};
};

}  // namespace quindle
