// The joystick drives one body at a time: the owner, or a worker for some job. This chooses which.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class IParkPlayer {
public:
    virtual void OnDuty() = 0;
    virtual void OffDuty() = 0;

protected:
    ~IParkPlayer() = default;
};

// The place of a body in the centre's list.
enum class PlayerType { CEO, COLA, TOILET_PORTER, GHOST, MAX };

class ParkPlayerCenter : public SingletonMonoBase<ParkPlayerCenter> {
public:
    // The new body carries on from where the old one stood.
    void WorkerOnDuty(PlayerType type);
    PlayerType curWorker() const { return _curWorker; }
    // The body on duty, and where it is.
    SceneObject* worker() const { return BodyOf(_curWorker); }
    Vec3 PosPlayer() const { return worker()->Position(); }

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    SceneObject* BodyOf(PlayerType type) const;

    std::vector<Ref<SceneObject>> _arrWorkers;
    PlayerType _curWorker = PlayerType::CEO;
};

// Stands in for the owner during a job without a body, and so remembers where the owner was.
class GhostPlayer : public Component, public IParkPlayer {
public:
    void OnDuty() override { object()->SetActive(false); }
    void OffDuty() override { object()->SetActive(true); }
};

}  // namespace quindle
