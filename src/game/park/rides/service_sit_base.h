// A post: a place where a worker stands and serves. It counts the services, after enough of which a worker goes lazy.
#pragma once

#include "game/park/rides/conductors.h"

namespace quindle {

enum class ServiceSitState { None, Empty, OnDuty, BeLazy, Max };

class ServiceSitBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    // The worker at the post, or none.
    WaiterBase* conductor() const { return _conductor; }

    virtual void OnDuty(WaiterBase* worker);
    virtual void LeaveDuty();
    // The worker stays at the post until it is woken.
    virtual void LazyDuty();
    virtual void ServiceDone();
    void LazyCheck();
    void WakeUp();

protected:
    // For the posts that whoever walks in takes: their trigger steps.
    void WalkIn(Collider& other);
    void WalkOut(Collider& other);

    Ref<WaiterBase> _conductor;

private:
    int _cntServiced = 0;
    // Tells a post whose worker was destroyed from an empty one.
    bool _isStaffed = false;
};

}  // namespace quindle
