// The bounded queue in front of a ticket gate. After each arrival it turns others away for a moment, so that tourists
// trickle in and spread over the rides.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class FiniteQueuer : public Component {
public:
    static constexpr float DELAY_EMPTY = 0;
    static constexpr float DELAY_FULL = 2;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override { _lstApplyers.clear(); }

    // False when the queue is full.
    bool Append(SceneObject* applyer);
    void Remove(SceneObject* applyer);
    // The spot where it should stand; none when it is not queued.
    SceneObject* FetchPos(const SceneObject* applyer) const;
    // Spot 0 is the head; none past the end.
    SceneObject* FetchPosByIdx(int index) const;

    int applyerCnt() const { return static_cast<int>(_lstApplyers.size()); }
    int CntFree() const { return _designCnt - applyerCnt(); }
    bool isBusy() const { return Time::Now() < _time2Unlock || CntFree() <= 0; }
    // At most the number of spots.
    void ChangeDesignCnt(int count);

private:
    void StayBusyFor(float seconds);

    // When content gives none: the object itself and everything below it.
    std::vector<Ref<SceneObject>> _arrPos;
    // Above 0, it replaces the delays.
    float _fixedDelay = 0;
    std::vector<Ref<SceneObject>> _lstApplyers;
    float _time2Unlock = 0;
    int _designCnt = 0;
};

}  // namespace quindle
