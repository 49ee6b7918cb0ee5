// The road-bound car as a train: a head, sections and a tail, strung out behind each other along its route.
#pragma once

#include <optional>
#include <vector>

#include "foundation/base/singleton.h"
#include "game/bus_run/routes/path_route.h"

namespace quindle {

class ExpressCar;
class PathVoyager;

class TrainBus : public SingletonMonoBase<TrainBus> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;

    int cntBody() const { return _cntBody; }
    // Grows to that many sections; a train never shrinks.
    void BodyActive(int numBody);
    void SyncPartsPos(const PathRoute& route, float curDis);
    // The sections stay on the rails when the head crashes.
    void OnExploded() {}

private:
    void InitRuntimeItv();
    void UpdateBodyCnt();
    void OnPosChanged();
    void OnBodyHit(Collider& other);

    float _oneBodyLength = 1.35f;
    int _cntBody = 0;
    // The head, the sections, the tail; and how far each trails behind the voyager when all are shown.
    std::vector<Ref<SceneObject>> _arrBodyObj;
    std::vector<float> _arrRelativeItv;
    Ref<SceneObject> _objTail;
    float _designItvTail = 0;
    Ref<PathVoyager> _voyager;
    Ref<ExpressCar> _hostCar;
    Vec3 _offsetPos{0};
    std::vector<float> _arrRuntimeItv;
    std::optional<RouteInfo> _infoCache;
};

// A section's trigger, whose hits count as the train's.
class TrainBusBody : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A gate that lengthens the train when its passengers ride through.
class TrainExpendTrapor : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_numBody); }
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _numBody = 0;
};

}  // namespace quindle
