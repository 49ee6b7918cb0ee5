// Anything in a level that follows a lane: it waits until the player has come near enough, moves until it is hit, and
// stands while traffic is frozen.
#pragma once

#include <vector>

#include "foundation/scene_tools/zenk_tagger.h"

namespace quindle {

class VehicleBase : public ZenkTagger {
public:
    // Starts every vehicle whose start distance the player has reached.
    static void MoveChecking(float curDistance);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override { MoveTicker(); }
    void OnDestroy() override;

    float curVelocity() const { return _curVelocity; }
    void Stop() { desireVelocity = 0; }
    void OnCrashed();

    // While set, no vehicle moves and rotating hazards pause.
    static inline bool freeze = false;

    float desireVelocity = 0;
    // The lane, in the parent's space.
    Vec3 tlBegin{0};
    Vec3 tlEnd{0};
    float distance2Move = 0;

protected:
    virtual void InitVehicle();
    virtual void Moving() {}
    void FaceAlongLane();

    float _curVelocity = 0;
    float _forceCrashed = 10;

private:
    void MoveTicker();

    static std::vector<Ref<VehicleBase>> _lstAllVehicle;

    bool _isMoving = false;
    bool _isCrashed = false;
};

}  // namespace quindle
