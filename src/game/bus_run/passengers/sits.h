// Seat allocators hand out seat numbers and say where each seat is: inside a bus, or on a station's waiting area.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace quindle {

class BaseSits : public Component {
public:
    virtual int ApplySitIdx() { return -1; }
    // A number beyond the seats wraps round: a revived passenger may bring one from a bigger bus.
    virtual Vec3 FetchSitPos(int /*idx*/) const { return Vec3(0); }
    virtual Pose FetchSit(int /*idx*/) const { return {}; }

    // The share of seats taken and the number handed out; only AnchorSits counts them.
    float ratio() const { return _ratio; }
    int cntTake() const { return _cntTake; }

    Delegate<void()> OnCntChanged;

protected:
    float _ratio = 0;
    int _cntTake = 0;
};

// Seats placed by hand. They fill in order, and a full bus doubles up at random.
class AnchorSits : public BaseSits {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    int ApplySitIdx() override;
    Vec3 FetchSitPos(int idx) const override { return FetchSit(idx).position; }
    Pose FetchSit(int idx) const override;

private:
    std::vector<Ref<SceneObject>> _arrSits;
    int _idx1stEmpty = 0;
};

// Seats on a grid over the object's unit square, handed out in a shuffled cycle.
class GridSits : public BaseSits {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override { InitSits(); }

    int ApplySitIdx() override;
    Vec3 FetchSitPos(int idx) const override;
    Pose FetchSit(int idx) const override { return {FetchSitPos(idx), object()->Rotation()}; }

protected:
    std::vector<Vec3> _lstSitLocalPos;

private:
    void InitSits();

    Vec2i _vecSize{1};
    int _idx1stEmpty = 0;
};

class BusSits : public GridSits {
public:
    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> _tlConductor;
};

// A waiting area, which may take in the points of a second one.
class RectSlotArea : public GridSits {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Vec3 RdmPos() const;
    static std::vector<Vec3> cvtLocal2Another(std::span<const Vec3> points, const SceneObject& holder,
                                              const SceneObject& another);

private:
    Ref<RectSlotArea> _areaExtend;
};

}  // namespace quindle
