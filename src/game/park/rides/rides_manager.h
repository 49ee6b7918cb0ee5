// Knows every ride of the park: which one a tourist goes to next, where it waits meanwhile, and which needs the player.
#pragma once

#include "foundation/base/singleton.h"
#include "game/park/rides/rides.h"

namespace quindle {

enum class WaitingCenterType { GATE, PARK_0, PARK_1, PARK_2, PARK_3, PARK_4, PARK_5, IDLE_EXIT, PLAYER_BIRTH, MAX };

class RidesManager : public SingletonMonoBase<RidesManager> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

    void InitAllRides();
    // Each of these may be none.
    Rides* GetRides(int idx) const;
    Rides* GetRides(RidesId id) const { return GetRides(static_cast<int>(id)); }

    // The tourist's next ride.
    Rides* Apply(Tourist* tourist);
    Rides* ApplyInPlaned(Tourist* tourist) const;
    Rides* ApplyRdmly(Tourist* tourist);
    Rides* ApplyNotRepeat(Tourist* tourist) const;
    // A ride that the tourist has yet to try; it may be full or closed.
    Rides* RdmRecommend(Tourist* tourist);
    Rides* FetchMostCongestedRide() const;

    Vec3 ApplyWaitingPos(const Tourist* tourist) const;
    Vec3 RdmPosInGateWaitingArea() const;
    Vec3 RdmPosInParkWaitingArea() const;
    SceneObject* tfPlayerBrith() const { return Center(WaitingCenterType::PLAYER_BIRTH); }
    Vec3 posParkCenter() const { return Center(WaitingCenterType::PARK_1)->Position(); }
    // The bus stop.
    SceneObject* parkour() const { return _parkour; }

    bool HasTourAllAvaiableRides(int markToured) const;
    BigInt GetMaxRidesTicketPriceNow() const;
    RidesId GetMaxUnlockedRides() const;
    bool AllRidesLevelOne() const;

private:
    SceneObject* Center(WaitingCenterType type) const { return _arrWaitingCenters[static_cast<size_t>(type)]; }
    Vec3 RdmPosAround(WaitingCenterType type, float radius) const;

    // Later rides are preferred.
    std::vector<Ref<Rides>> _arrAllRides;
    // Tourists choose at random and never have enough.
    bool _useEndlessMode = false;
    std::vector<Ref<SceneObject>> _arrWaitingCenters;
    Ref<SceneObject> _parkour;
    std::vector<Ref<Rides>> _lstRidesRdm;
};

}  // namespace quindle
