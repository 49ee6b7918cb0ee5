// Gives a ride's tourists the seats of its look, and keeps each one there for as long as it rides.
#pragma once

#include "engine/scene/component.h"
#include "game/state/park_ids.h"

namespace quindle {

class RidesOutlook;
class Tourist;

class RidesSeator : public Component {
public:
    static constexpr int kNoSeat = -1;

    void Describe(Fields& fields) override;
    void OnAfterMovement() override;
    void OnDestroy() override { _arrTourists.clear(); }

    void Init(RidesId id);
    void InitOutlook(RidesOutlook* outlook);

    // The seats with the upgrades; 0 for no limit.
    int MaxTouristCnt() const { return _correctedMaxCnt; }
    int MaxCnt(bool dirty);
    int ExtraMaxCnt() const;
    void UpdateMaxTouristCnt() { MaxCnt(true); }
    int JoinInTouristCnt() const { return _curCnt + _bookCnt; }
    virtual bool HasFreePos();

    // On a full ride the tourist takes seat 0, which ends the ride of whoever sat there.
    void ApplySit(Tourist* tourist);
    virtual void LeaveSit(Tourist* tourist);
    virtual void OnSitToken(int seat, Tourist* tourist);
    virtual void OnSitEmpty(int seat);

    virtual void BookSit(int /*seat*/) { ++_bookCnt; }
    virtual void UnBookSit(int /*seat*/) { --_bookCnt; }
    // The seat that the tourist has booked.
    virtual int CheckBookSit(Tourist*) { return kNoSeat; }

protected:
    virtual int ApplyNearestSitIdx(Tourist* tourist);
    virtual int ApplyRdmSitIdx(Tourist* tourist);

    // The seats before upgrades; 0 for no limit.
    int _maxCnt = 0;
    bool _randomSit = false;
    RidesId _ridesId = RidesId::NONE;
    Ref<RidesOutlook> _outlook;
    // One place for each seat of the look.
    std::vector<Ref<Tourist>> _arrTourists;

private:
    int _correctedMaxCnt = 0;
    int _curCnt = 0;
    int _bookCnt = 0;
};

}  // namespace quindle
