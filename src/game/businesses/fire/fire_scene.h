// What the pack "fire_event" holds: a scene for each ride that can burn, and the props that all of them share.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/state/park_ids.h"

namespace quindle {

class ParkFireProbe;
class VirtualCamera;

// The steps of a fire; the numbers go into the analytics.
enum class FireMark { Lit, Asked, Fighting, Out };

// One ride's fire. It is shown from the lighting until the fight is left with every flame out.
class FireSceneProbe : public Component {
public:
    // The last one lit, or none.
    static FireSceneProbe* curProbe() { return _curProbe; }
    // False when no ride that can burn is open.
    static bool ActiveProbe(int cntFireComplete);
    static void DisableCurProbe();
    static void EnterScene();
    static void ExitScene();
    static void CallHelicopter();
    static void ClearAllFires();
    // Without a current scene these give 0, -1 and none.
    static float FireRatio() { return _curProbe ? _curProbe->_fireRatio : 0; }
    static int CurFireRidesId() { return _curProbe ? static_cast<int>(_curProbe->_ridesId) : -1; }
    static SceneObject* CurPosEnter() { return _curProbe ? _curProbe->_posEnter.get() : nullptr; }
    static void Report(FireMark mark, float seconds = 0);

    RidesId ridesId() const { return _ridesId; }
    const std::vector<Ref<ParkFireProbe>>& flames() const { return _arrFlames; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnAfterMovement() override;

private:
    void Init4FireUp();
    void SetEmergency(bool emergency) const;

    static inline Ref<FireSceneProbe> _curProbe;

    RidesId _ridesId = RidesId::NONE;
    Ref<VirtualCamera> _truckCamera;
    Ref<SceneObject> _posTruck;
    Ref<SceneObject> _posEnter;
    std::vector<Ref<ParkFireProbe>> _arrFlames;
    // Where the helicopter starts, hovers and leaves.
    std::vector<Ref<SceneObject>> _arrHelicopterPath;

    float _fireRatio = 0;
    bool _isCompleted = false;
};

class FireEventHub : public SingletonMonoBase<FireEventHub> {
public:
    // Fires go round the open rides in turn. None when none is open.
    FireSceneProbe* RdmProbe4Fire(int count) const;
    void EnterFireFight(const SceneObject* truckPoint);
    void ExitFireFight();
    void ActiveHalicopter();

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void ShowTruck(bool show);

    std::vector<Ref<FireSceneProbe>> _arrProbes;
    Ref<SceneObject> _tfTruck;
    Ref<SceneObject> _objJoystick;
    // Stops the water that misses.
    Ref<SceneObject> _objFloor;
    Ref<SceneObject> _tfHelicopter;
};

class FireHelicopter : public SingletonMonoBase<FireHelicopter> {
public:
    // Every flame goes out at the end of the path, even if the helicopter was hidden on the way.
    void StartMission(const std::vector<Ref<SceneObject>>& path);

    void Describe(Fields& fields) override;

private:
    void EndMission();

    // Seconds to the fire, over it, and away.
    Vec3 _durFly{1, 2, 1};
    Tween _tlFly;
};

}  // namespace quindle
