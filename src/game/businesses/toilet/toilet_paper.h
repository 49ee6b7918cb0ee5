// Toilet paper on its way to the cubicles: the roll, the room that hands rolls out, and the robot that flies them in.
#pragma once

#include "engine/tween/tween.h"
#include "game/park/avatar/porter.h"

namespace quindle {

// The carrier whose hand-over trigger this is, or none.
PorterBase* PorterOf(const Collider& collider);

class ToiletPaper : public Component, public IPortableItem {
public:
    static ToiletPaper* Borrow();
    // For a roll that has landed.
    static void PutAway(SceneObject* roll) { roll->Get<IPortableItem>()->BeDropped(); }

    SceneObject* gObj() const override { return object(); }
    PORTABLE_ITEM itemType() const override { return PORTABLE_ITEM::TOILET_PAPER; }
    void BeDropped() override;
};

// Fills up every porter who walks in.
class ToiletUtilityRoom : public Component {
public:
    // Where a cleaner stands to be filled up.
    SceneObject* enterSit() const { return _enterSit; }

    void Describe(Fields& fields) override { FIELDS(toiletPaperPos, _enterSit); }
    void Validate() const override { Require(toiletPaperPos && _enterSit, "it needs a place for rolls and a post"); }
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> toiletPaperPos;

private:
    Ref<SceneObject> _enterSit;
};

// Flies one delivery and is gone.
class ToiletPaperRobot : public Component {
public:
    // The path is shifted sideways so that its drop point lies over the cubicle.
    void SendToiletPaper(Vec3 posIn, Vec3 posDrop, Vec3 posOut, Vec3 posToilet);

    void Describe(Fields& fields) override { FIELDS(_durFly, _itemContainer); }
    void Validate() const override { Require(_itemContainer, "it needs a container"); }
    void OnStart() override;
    void OnDestroy() override;

private:
    Tween FlyTo(Vec3 point);
    void DropRolls();
    void Leave();

    // Seconds in and out together.
    float _durFly = 3;
    Ref<ItemMatrix> _itemContainer;

    std::vector<Ref<SceneObject>> _droppedRolls;
    Vec3 _posToilet{0};
    Vec3 _posExit{0};
};

}  // namespace quindle
