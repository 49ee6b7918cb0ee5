// The workers who staff the park's posts: hired staff, and the player's own avatar.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class Animator;

// How one kind of worker works.
struct ConductorData : Asset {
    // Seconds between two tickets; for a salon's waiter, the factor of the service time.
    float itvWorking = 1;
    // Services until the worker goes lazy; 0 or less for never.
    float durWorking = 0;
    float durLazy = 0;
    bool showTimer = false;

    void Describe(Fields& fields) { FIELDS(itvWorking, durWorking, durLazy, showTimer); }
    static AssetRef<ConductorData> Load(const AssetData& data);
};

class WaiterBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    const ConductorData& data() const { return *_info; }

    // Puts the worker's parent, its body, on the post.
    virtual void Move2Sit(SceneObject* sit);
    virtual void LeaveSit(SceneObject* sit);
    virtual void OnDuty() { ChangeLazyState(false); }
    void BeLazy() { ChangeLazyState(true); }
    void ChangeLazyState(bool lazy);
    // Does nothing for an empty name.
    void SetAnmBool(std::string_view name, bool value);

protected:
    AssetRef<ConductorData> _info;
    // Either may be missing.
    Ref<Animator> _anmConductor;
    Ref<SceneObject> _eftLazy;
};

// A worker who checks tickets.
class Conductor : public WaiterBase {
public:
    virtual void PlayCutTicket();
};

// One who already stands at its post.
class GhostConductor : public Conductor {
public:
    void Move2Sit(SceneObject*) override { OnDuty(); }
};

// The player's avatar, which a post pulls into place.
class PlayerConductor : public Conductor {
public:
    void Describe(Fields& fields) override;

    void Move2Sit(SceneObject* sit) override;
    void LeaveSit(SceneObject* sit) override;
    void PlayCutTicket() override;

private:
    float _speed2Sit = 4;
};

}  // namespace quindle
