// The places where a wandering offer may turn up. Those deep in the park wait until the player has got that far.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class ShowPoints {
public:
    void Describe(Fields& fields) { FIELDS(_arrPoints, _delayShowPoints); }
    void Validate() const;

    // The index of the usable point nearest to the avatar; the first of equals.
    int Nearest() const;
    SceneObject* At(int index) const { return _arrPoints.at(index); }
    // Measured along the streets, which run with the axes.
    static float WayFromAvatar(const SceneObject& point);

private:
    bool IsDelayed(const SceneObject* point) const;

    std::vector<Ref<SceneObject>> _arrPoints;
    std::vector<Ref<SceneObject>> _delayShowPoints;
};

}  // namespace quindle
