// The body that the joystick drives while the player carries toilet paper, and the ground on which that happens.
#pragma once

#include "game/park/avatar/park_player_mover.h"

namespace quindle {

class PorterBase;

class PorterWorker : public ParkPlayerMover {
public:
    // It starts empty-handed, and what it has left goes back to the utility room.
    void OnDuty() override;
    void OffDuty() override;
    int itemCnt() const;

    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    void OnMoving() override;

private:
    Ref<PorterBase> _porter;
};

// The owner who walks in becomes the porter, and the porter who walks out the owner.
class ToiletCameraArea : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_onlyLeaves); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // For the bounds of the whole lot, which keep a porter who began outside the hall from roaming the island.
    bool _onlyLeaves = false;
};

}  // namespace quindle
