/*
 * Moves rolls of toilet paper from the pool towards the cubicles in two ways. In the utility room
 * a porter's contact fills its free places at once. The robot loads its container at start, flies
 * in, drops the rolls one after another on a single cubicle and flies out, and the end of one
 * stage sets off the next.
 */
#include "game/businesses/toilet/toilet_paper.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/pools/object_pooler.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/toilet/toilet_rides.h"

namespace quindle {
namespace {

constexpr float kDropSecondsEach = 0.15f, kDropHeight = 3, kFallSeconds = 0.2f;
constexpr float kHoverSeconds = 1;

}  // namespace

REGISTER_COMPONENT(ToiletPaper);
REGISTER_COMPONENT(ToiletUtilityRoom);
REGISTER_COMPONENT(ToiletPaperRobot);

PorterBase* PorterOf(const Collider& collider) {
    return collider.object()->HasTag(ZenkTags::Porter) ? collider.object()->Get<PorterBase>() : nullptr;
}

ToiletPaper* ToiletPaper::Borrow() {
    return ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::TOILET_PAPER)->Get<ToiletPaper>();
}

void ToiletPaper::BeDropped() {
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::TOILET_PAPER, object());
}

void ToiletUtilityRoom::OnTriggerEnter(Collider& other) {
    PorterBase* porter = PorterOf(other);
    if (!porter || porter->itemCnt() >= porter->maxItemCnt()) return;
    // Sized to the free places: a porter with 2 of 5 rolls gets 3. The return above keeps the
    // difference positive, for a negative one would turn into a huge unsigned size.
    std::vector<IPortableItem*> rolls(porter->maxItemCnt() - porter->itemCnt());
    for (IPortableItem*& roll : rolls) {
        roll = ToiletPaper::Borrow();
        SyncGlobalPosAndFacing(roll->gObj(), toiletPaperPos);
    }
    porter->ItemPutIn(rolls);
    // The notification and the guide follow the player's own pick-up; other porters are done here.
    if (!porter->isPlayer) return;
    ToiletRides::inst()->PlayToiletsNotificationAnimation(true);
    if (GuideManager* guide = GuideManager::inst()) {
        guide->ApplyGuide4MovingToiletPaper(GuideManager::kDelivering);
        guide->ApplyToiletGuide(false);
    }
}

void ToiletPaperRobot::OnStart() {
    // Runs until the container counts ROBOT_PAPER_CNT rolls, so the container needs room for that
    // many.
    while (_itemContainer->cntCurItem() < ToiletRides::ROBOT_PAPER_CNT)
        _itemContainer->PutItem(ToiletPaper::Borrow()->object());
}

void ToiletPaperRobot::OnDestroy() {
    // Rolls may still be on their way down when the robot goes; the test skips those that are gone
    // already.
    for (SceneObject* roll : _droppedRolls) {
        if (roll) roll->Destroy();
    }
}

void ToiletPaperRobot::SendToiletPaper(Vec3 posIn, Vec3 posDrop, Vec3 posOut, Vec3 posToilet) {
    // One offset is added to all three points, so the path keeps its shape. If the drop point is
    // at x 2 and the cubicle at x 5, each point moves by 3 along x.
    const Vec3 offset = Flat(posToilet - posDrop);
    _posToilet = posToilet;
    _posExit = posOut + offset;
    object()->SetPosition(posIn + offset);
    FlyTo(posDrop + offset).OnComplete({this, &ToiletPaperRobot::DropRolls});
}

Tween ToiletPaperRobot::FlyTo(Vec3 point) {
    // Each leg takes half of _durFly, and the hover comes on top: 1.5 + 1 + 1.5 = 4 seconds by
    // default.
    return Tweens::Move(object(), point, _durFly / 2).SetEase(Ease::InQuad);
}

void ToiletPaperRobot::DropRolls() {
    // Scheduled before the check for rolls, so that a robot without any still leaves.
    Tweens::Delay(kHoverSeconds, {this, &ToiletPaperRobot::Leave});
    for (SceneObject* roll : _itemContainer->PopAll()) _droppedRolls.emplace_back(roll);
    if (_droppedRolls.empty()) return;
    const auto drop = [this](int index) {
        SceneObject* roll = _droppedRolls[index];
        const auto vanish = [roll] { roll->Destroy(); };
        Tweens::Jump(roll, _posToilet, kDropHeight, 1, kFallSeconds).OnComplete({roll, vanish});
    };
    const int count = static_cast<int>(_droppedRolls.size());
    // Five rolls are let go over 5 * 0.15 = 0.75 seconds and each falls for 0.2, so the last lands
    // at about 0.95, just before the robot leaves at 1. A larger load would still be falling by
    // then.
    TweenTraverser::To(0, count - 1, count * kDropSecondsEach, {this, drop}, Ease::InQuad);
}

void ToiletPaperRobot::Leave() {
    const auto vanish = [this] { object()->Destroy(); };
    FlyTo(_posExit).OnComplete({this, vanish});
}

}  // namespace quindle
