// The park's owner: the body that the player walks or rides about in, carrying the money on its back. After standing
// still for a moment it shows its pay object, which is what pays into pads.
#pragma once

#include "engine/tween/tween.h"
#include "game/park/avatar/joystick_legs.h"
#include "game/park/avatar/park_player_center.h"
#include "game/state/park_ids.h"

namespace quindle {

class Conductor;
class ParkVehicleBase;
class VirtualStacker;

// Who holds the joystick. It works only while nobody does.
enum class BreakJoyStickType { UI, DUTY, GUIDE, UI_GUIDE };

class ParkPlayer : public SingletonMonoBase<ParkPlayer>, public IParkPlayer, public JoystickLegs {
public:
    // Once, from the park manager's start.
    void Init();

    void LockJoystick(BreakJoyStickType type) { SetLock(type, true); }
    void UnlockJoystick(BreakJoyStickType type) { SetLock(type, false); }
    bool IsJoystickLocked(BreakJoyStickType type) const;
    void UpdateJoystick();
    void LogJoystickState() const;

    void WorkingInPark();
    void OffDutyInPark() { LockJoystick(BreakJoyStickType::DUTY); }
    void OnDuty() override;
    void OffDuty() override { object()->SetActive(false); }
    void Teleport(const SceneObject* place);

    // While it stands, it is drawn towards the target: the seat of a post.
    void FollowTarget(SceneObject* target, float speed);
    // Only that target; with none, any.
    void StopFollow(const SceneObject* target = nullptr);

    // NONE stands for the saved vehicle, and for walking when there is none.
    void UpdateVehicle(ParkVehicleId id);
    ParkVehicleId curVehicle() const { return _curVehicle; }
    // The vehicle shrinks away while the owner works a post, and comes back after.
    void DelayHideVehicle() { _delayHideVehicle = true; }
    void DelayShowVehicle();

    // Its role at a ticket post.
    Conductor* conductor() const { return _objConductor; }
    float walkSpeed() const { return _walkSpeed; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnFrame() override;
    void OnAfterMovement() override;

private:
    enum class VehicleState { SHOWED, HIDED, HIDING, SHOWING };

    void SetLock(BreakJoyStickType type, bool locked);
    void OnMoving();
    void Stand();
    void Walk(Vec3 direction);
    void ShowCFO();
    void HideCFO();
    void ProcessShowItstAD();

    ParkVehicleId StartingVehicle() const;
    void Mount();
    void Dismount();
    void HideVehicleAtPost();
    void OnVehicleHidden();
    void ShowVehicleAgain();

    Ref<SceneObject> _objCFO;
    float _delayUseCFO = 0.15f;
    Ref<Conductor> _objConductor;
    Ref<VirtualStacker> _moneyStack;
    Ref<SceneObject> _vehicleNode;

    int _markBreakedStick = 0;
    float _walkSpeed = 0;
    bool _delayingShowCFO = false;
    // Game time; 0 while it moves.
    float _lastStopMoveTime = 0;
    Ref<SceneObject> _tlAlign2;
    float _speedAlign = 0;

    ParkVehicleId _curVehicle = ParkVehicleId::NONE;
    Ref<ParkVehicleBase> _vehicleObj;
    float _speedMulti = 1;
    bool _delayHideVehicle = false;
    float _delayShowTime = 0;
    VehicleState _vehicleState = VehicleState::SHOWED;
    Tween _tlScaleVehicle;
};

}  // namespace quindle
