// Decorations that move or choose their look by themselves.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

// Swings to and fro about its z axis.
class AutoShaker : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_range, _dur); }
    void OnEnable() override;

private:
    Vec2 _range{0};  // the angle that it swings to, and the one that it starts from
    float _dur = 1;
    Tween _tlShaker;
};

// Pops up when shown, and shrinks away after a while.
class AutoBackFader : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_duration); }
    void OnWake() override { _targetValue = object()->LocalScale(); }
    void OnEnable() override;

private:
    Vec3 _targetValue{1};
    float _duration = 1;
    Tween _tlPop;
    Tween _tlFade;
};

// Turns about the vertical in step with every other skewer.
class SkewerAutoRoller : public Component {
public:
    void OnStart() override { Rolling(true); }
    void OnFrame() override;

    void Rolling(bool rolling);

private:
    static inline Tween _tlSharedMover;
    static inline Quat _curRotValue;

    bool _isRolling = false;
};

// The base of props that show one of several variants.
class VariantRdmBase : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_useRandom); }

    // Shows one of the objects. In play the choice is always RandomIdx's, whichever was selected when authoring.
    void ValidateObject(int selectedIndex, std::span<const Ref<SceneObject>> objects) const;
    int RandomIdx(int totalCnt) const;

private:
    // The chance of a random variant in place of the first.
    float _useRandom = 0;
};

// Its variants are its object's children.
class ChildVariant : public VariantRdmBase {
public:
    void OnStart() override;
};

}  // namespace quindle
