// A plain body for the joystick, with a camera of its own: the base of the cola worker and the toilet porter.
#pragma once

#include "game/park/avatar/joystick_legs.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/mode/cine_master.h"

namespace quindle {

class ParkPlayerMover : public Component, public IParkPlayer, public JoystickLegs {
public:
    void OnDuty() override;
    void OffDuty() override { object()->SetActive(false); }
    void Teleport(const SceneObject* place) { PlaceBody(*object(), *place); }

    bool isFrozen() const { return _freeze; }

    void Describe(Fields& fields) override;
    void Validate() const override { ValidateLegs(*object()); }
    void OnStart() override { InitLegs(*object()); }
    void OnFrame() override { OnMoving(); }
    void OnAfterMovement() override;

protected:
    virtual void OnMoving();

    CineCameraId _cameraId = CineCameraId::IDLE;
    bool _freeze = false;
};

}  // namespace quindle
