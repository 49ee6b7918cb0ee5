// What is seen of a ride, on the root of the template in its pack: its seats, its pace and its bounces.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

class Animator;

class RidesOutlook : public Component {
public:
    // The ease of both bounces, set by the park; without it neither plays.
    static inline std::optional<Curve> curveRidesOutlookPop;

    void Describe(Fields& fields) override;
    void OnStart() override;

    int cntSits() const { return static_cast<int>(_arrSits.size()); }
    SceneObject* FetchSit(int seat) const { return _arrSits.at(seat); }
    // The ride has this many seats now.
    virtual void UpdateSitCnt(int /*count*/) {}

    void ChangeAnimSpeedMulti(float multi);
    virtual void ValidateAnmSpeed();

    // Springs up out of the ground.
    void PlayPopUp();
    virtual void OnPopUp() {}
    void PlayBouncy();

protected:
    // Each one's origin is on the cushion.
    std::vector<Ref<SceneObject>> _arrSits;
    float _anmSpeed = 1;
    float _speedMulti = 1;
    // May be missing.
    Ref<Animator> _anmOutlook;

private:
    Tween SpringFrom(Vec3 scale, float seconds);

    Tween _tlPopUp;
};

}  // namespace quindle
