// The kinds of slot, which differ in what happens as they open.
#pragma once

#include "engine/tween/tween.h"
#include "game/park/slots/slot_base.h"

namespace quindle {

class Rides;

// A staff post.
class CheckInSlot : public SlotBase {
public:
    void Describe(Fields& fields) override;

protected:
    void PlayUnlockAnm() override;

private:
    Ref<SceneObject> _tlEffectPos;
};

// Moves the avatar out of the way of what appears.
class ReposCheckInSlot : public CheckInSlot {
public:
    void Describe(Fields& fields) override;

protected:
    void BeforeUnlock() override;

private:
    Ref<SceneObject> _tlPosResetPlayer;
};

// An entrance of the park gate.
class GateCheckInSlot : public ReposCheckInSlot {
public:
    void Describe(Fields& fields) override;

protected:
    void BeforeUnlock() override;

private:
    Ref<Rides> _ridesGate;
};

// An attraction. Its pack begins to load as soon as the player could pay for it.
class RidesSlot : public SlotBase {
public:
    void InitState() override;
    void Describe(Fields& fields) override;
    void OnAfterMovement() override;

protected:
    void BeforeUnlock() override;
    void PlayUnlockAnm() override;

private:
    Ref<SceneObject> _tlPosResetPlayer;
    bool _hasInit = false;
    bool _hasPreload = false;
};

// The ride that opens the park.
class FirstRidesSlot : public RidesSlot {
protected:
    void PlayUnlockAnm() override;
};

// A store, which opens with two customers on their way.
class StoreSlot : public RidesSlot {
public:
    void Describe(Fields& fields) override;

protected:
    void PlayUnlockAnm() override;

private:
    RidesId _ridesId = RidesId::NONE;
};

// An extension, which springs up.
class SeatSlot : public SlotBase {
protected:
    void PlayUnlockAnm() override;

private:
    Tween _tlAnm;
};

}  // namespace quindle
