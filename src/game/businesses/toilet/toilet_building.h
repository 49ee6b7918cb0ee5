// How the toilet block appears: as its slot opens, and from near and far.
#pragma once

#include "game/park/slots/slot_kinds.h"

namespace quindle {

class Model;

// It opens as a bare hall with visitors on their way, and leaves it to the tutorial to pop the fittings in.
class ToiletSlot : public RidesSlot {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    void PlayUnlockAnm() override;

private:
    Ref<SceneObject> _objToilets;
    Ref<SceneObject> _objTrolley;
};

// Swaps the front of the building for a cut-away one while the player is near.
class ToiletOutLook : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnFrame() override;

private:
    float _distance = 8;
    Ref<Model> _normal;
    Ref<SceneObject> _objCloseUp;

    int _framesSinceCheck = 0;
};

}  // namespace quindle
