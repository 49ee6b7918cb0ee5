// Gives the toilet's tourists their cubicles. Cubicle i, seat i of the look and saved record i belong together.
#pragma once

#include "game/park/rides/rides_seator.h"

namespace quindle {

class ToiletApartment;

class ToiletSeator : public RidesSeator {
public:
    using RidesSeator::BookSit;
    using RidesSeator::Init;

    void Describe(Fields& fields) override;
    void Validate() const override;

    // Binds the cubicles to their saved records.
    void Init();

    bool HasFreePos() override { return FirstFreeToilet() != kNoSeat; }
    // Holds the first free cubicle while the tourist walks to it.
    void BookSit(Tourist* tourist);
    void LeaveSit(Tourist* tourist) override;
    void OnSitToken(int seat, Tourist* tourist) override;
    void OnSitEmpty(int seat) override;

    // Cubicle 0 for an index that none has.
    ToiletApartment* FetchToilet(int idx) const;
    std::vector<ToiletApartment*> activeToilets() const;
    int toiletNeedPaperCnt() const;
    ToiletApartment* GetOneToiletSendPaper() const;
    void CallRobot();

protected:
    int ApplyNearestSitIdx(Tourist* tourist) override;

private:
    int FirstFreeToilet() const;

    std::vector<Ref<ToiletApartment>> _arrToilets;
    // Where the paper robot flies in, drops its rolls and flies out.
    std::vector<Ref<SceneObject>> _arrRobotPath;
};

}  // namespace quindle
