// Something that a tourist buys and carries about: a balloon, a hat, a can. A component implements it.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace quindle {

class ICarriableItem {
public:
    // Attaches it to the tourist's bone.
    virtual void Token(SceneObject* host) = 0;
    // It falls, and is gone after that many seconds.
    virtual void BeDropped(float delay) = 0;
    // The flag that the carrier's animator holds; may be empty.
    virtual std::string_view AnmName() const = 0;
    virtual HumanBone BoneFollow2() const = 0;
    // x: the chance that the tourist lets go of it; y to z: after how many seconds.
    virtual Vec3 rdmParams() const = 0;

protected:
    ~ICarriableItem() = default;
};

}  // namespace quindle
