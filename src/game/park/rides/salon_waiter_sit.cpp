// The post beside one seat of a salon. Whoever walks in serves that seat's tourist.
#include "foundation/base/transform_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "game/park/rides/salon.h"
#include "game/park/rides/service_sit_base.h"
#include "windows/world_ui_probe.h"

namespace quindle {
namespace {

// The ring over a seat. It only shows that a service is under way.
class SalonTickUIProbe : public BillboardWorldUIProbe {
public:
    void UpdateRatio(float) {}
};

class SalonWaiterSit : public ServiceSitBase {
public:
    void Describe(Fields& fields) override {
        ServiceSitBase::Describe(fields);
        FIELDS(_sitHost, _probeTick, _strEft, _strAnm, _tfEftHolder);
    }

    void OnStart() override {
        ServiceSitBase::OnStart();
        ShowRing(false);
    }

    void OnFrame() override {
        ServiceSitBase::OnFrame();
        if (_conductor) ServiceTicker();
    }

    void OnTriggerEnter(Collider& other) override { WalkIn(other); }
    void OnTriggerExit(Collider& other) override { WalkOut(other); }

    void LeaveDuty() override {
        StopService();
        ServiceSitBase::LeaveDuty();
    }

    void ServiceDone() override {
        ServiceSitBase::ServiceDone();
        StopService();
        _sitHost->BeServed();
        _timeServiced = 0;
    }

protected:
    virtual void ServiceTicker() {
        if (!_sitHost->NeedService()) return StopService();
        _timeServiced += Time::Delta();
        const float needed = _conductor->data().itvWorking * _sitHost->Time4Service;
        needed <= _timeServiced ? ServiceDone() : Servicing(_timeServiced / needed);
    }

    virtual void Servicing(float ratio) {
        if (_probeTick) _probeTick->UpdateRatio(ratio);
        ShowRing(true);
        _conductor->SetAnmBool(_strAnm, true);
        if (_strEft.empty() || _objWaiterEft) return;
        _objWaiterEft = ObjectPooler::inst()->PopFromPool(_strEft);
        if (_objWaiterEft) SyncGlobal(_objWaiterEft, _tfEftHolder ? _tfEftHolder.get() : object(), true);
    }

    virtual void StopService() {
        ShowRing(false);
        if (_objWaiterEft) ObjectPooler::inst()->PutBack2Pool(_strEft, std::exchange(_objWaiterEft, nullptr));
        if (_conductor) _conductor->SetAnmBool(_strAnm, false);
    }

private:
    void ShowRing(bool shown) {
        if (_probeTick) _probeTick->object()->SetActive(shown);
    }

    Ref<SalonSit> _sitHost;
    Ref<SalonTickUIProbe> _probeTick;
    // The pool tag of the working effect, and the animator flag that the waiter holds meanwhile.
    std::string _strEft;
    std::string _strAnm;
    Ref<SceneObject> _tfEftHolder;
    Ref<SceneObject> _objWaiterEft;
    // Time spent on a tourist who left early counts towards the next.
    float _timeServiced = 0;
};

REGISTER_COMPONENT(SalonTickUIProbe);
REGISTER_COMPONENT(SalonWaiterSit);

}  // namespace
}  // namespace quindle
