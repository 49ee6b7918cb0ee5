// A structure that goes up piece by piece as its ratio rises, announcing each piece once.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quindle {

class StepArchitecture : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(arrLeaves, ratio); }

    void UpdateRatio(float value);
    // Makes the pieces of all the models on show below it.
    void Deconstruct();
    // Parents come before their children, and otherwise pieces rise from the bottom.
    static int Sort4Step(const SceneObject* a, const SceneObject* b);

    // In the order of building.
    std::vector<Ref<SceneObject>> arrLeaves;
    float ratio = 0;

private:
    void ValidateStep();

    std::vector<int> _lstUnlocked;
};

}  // namespace quindle
