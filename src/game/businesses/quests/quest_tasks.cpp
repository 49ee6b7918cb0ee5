// The tasks of the quest tree: accept a quest, wait for its goal, finish it. All fail while there is no QuestManager.
#include "engine/behaviour/task.h"
#include "game/businesses/quests/quest_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/slots/slot_base.h"
#include "game/screens/quests/quest_bar.h"
#include "game/state/bus_park_model.h"
#include "game/state/item_bag_model.h"

namespace quindle {
namespace {

using enum TaskResult;
using SharedQuestID = Shared<QUEST_ID>;

// Hands a quest to the manager once the bar is ready for it, and keeps running until then. A
// subclass can drop the wait through waitsForBar.
class QuestAcceptor : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(_questId, _tfLocation); }

    TaskResult OnUpdate() override {
        QuestManager* quests = QuestManager::inst();
        if (!quests) return Failure;
        if (waitsForBar() && !UIQuestBar::Ready4Quest(_questId)) return Running;
        // A location that gives no place becomes the origin.
        quests->AcceptQuest(_questId, _tfLocation.Get().value_or(Vec3(0)));
        return Success;
    }

private:
    virtual bool waitsForBar() const { return true; }

    QUEST_ID _questId = QUEST_ID::NONE;
    SharedPlace _tfLocation;
};

// The bus run has no bar to wait for.
class CrossSceneQuestAcceptor : public QuestAcceptor {
    bool waitsForBar() const override { return GamingCenter::isIdleMode(); }
};

// It always fails, so that the selector above it goes on to the next quest.
class QuestFinisher : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(_questId); }

    TaskResult OnUpdate() override {
        if (QuestManager* quests = QuestManager::inst()) quests->FinishQuest(_questId);
        return Failure;
    }

private:
    QUEST_ID _questId = QUEST_ID::NONE;
};

// Answers at once whether the bar is ready for a quest, where QuestAcceptor would go on running.
class QuestBarFree : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(_curQuestId); }
    TaskResult OnUpdate() override { return SuccessIf(QuestManager::inst() && UIQuestBar::Ready4Quest(_curQuestId)); }

private:
    QUEST_ID _curQuestId = QUEST_ID::NONE;
};

class HasComplete : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(questId, _reverse); }

    TaskResult OnUpdate() override {
        const QuestManager* quests = QuestManager::inst();
        // The comparison binds before the &&. With _reverse set, an unfinished quest succeeds and
        // a finished one fails; without a manager both settings fail.
        return SuccessIf(quests && quests->HasFinished(questId.Get()) != _reverse);
    }

private:
    SharedQuestID questId;
    bool _reverse = false;
};

// Runs until a count reaches its goal. Since it runs, it is no ConditionTask, which groups may ask at any time.
class QuestCheckerBase : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(_cntCheckPoint, _uiRequire, _requireId); }

    // Begin has to come first because it may change the goal, as UnlockSlotChecker does. The first
    // report is forced, so the bar hears of the new check even when its count equals the last one
    // of the check before.
    void OnStart() final {
        if (!QuestManager::inst()) return;
        Begin();
        QuestManager::UpdateCheckPoint(current(), _cntCheckPoint, true);
    }

    // The count is reported before the test, so the bar also gets the value that ends the check.
    // With a goal of 5, a count of 4 is reported and the task runs on; 5 is reported, then OnDone
    // is called and the task succeeds.
    TaskResult OnUpdate() final {
        if (!QuestManager::inst()) return Failure;
        QuestManager::UpdateCheckPoint(current(), _cntCheckPoint, false);
        if (!isDone()) return Running;
        OnDone();
        return Success;
    }

protected:
    int _cntCheckPoint = 0;

private:
    virtual void Begin() {}
    virtual int current() const { return 0; }
    // With _uiRequire set, a count that has reached its goal still waits until the bar is ready
    // for _requireId. A count above the goal passes too.
    virtual bool isDone() const {
        return (!_uiRequire || UIQuestBar::Ready4Quest(_requireId)) && current() >= _cntCheckPoint;
    }
    virtual void OnDone() {}

    bool _uiRequire = false;
    QUEST_ID _requireId = QUEST_ID::NONE;
};

class MoneyChecker : public QuestCheckerBase {
    // ToInt saturates.
    int current() const override { return BusParkModel::inst()->money().ToInt(); }
};

// Counts an item through a record in ItemBagModel, which Begin starts and OnDone stops.
class ItemChecker : public QuestCheckerBase {
public:
    void Describe(Fields& fields) override {
        FIELDS(_itemId, _itemRelay, _cleanCacheOnStart);
        QuestCheckerBase::Describe(fields);
    }

private:
    void Begin() override {
        ItemBagModel::inst()->ApplyRecord4Check(_itemId, _cleanCacheOnStart);
        // The relay's record is started with false, whatever _cleanCacheOnStart says. OnDone stops
        // only the record of _itemId, so the relay's goes on after this check.
        if (_itemRelay != VIRTUAL_ITEM_ID::NONE) ItemBagModel::inst()->ApplyRecord4Check(_itemRelay, false);
    }
    int current() const override { return ItemBagModel::inst()->FetchItemCnt(_itemId); }
    void OnDone() override { ItemBagModel::inst()->StopRecord4Check(_itemId); }

    int _itemId = VIRTUAL_ITEM_ID::NONE;
    // An item that a later quest counts, and that counts from now on.
    int _itemRelay = VIRTUAL_ITEM_ID::NONE;
    bool _cleanCacheOnStart = true;
};

// Waits for a slot to be unlocked. The slot's state ends the check, not a count.
class UnlockSlotChecker : public QuestCheckerBase {
public:
    void Describe(Fields& fields) override {
        FIELDS(_slotNum);
        QuestCheckerBase::Describe(fields);
    }

private:
    int slot() const { return static_cast<int>(_slotNum); }

    void Begin() override {
        BusParkModel::inst()->FetchRidesInst(slot());
        // Replaces the goal read from the fields with the slot's cost, in time for the first
        // report in OnStart.
        _cntCheckPoint = SlotBase::FetchCost(slot()).ToInt();
    }
    // This replaces the base test as a whole, so _uiRequire has no effect here.
    bool isDone() const override { return BusParkModel::inst()->HasRidesUnlocked(slot()); }

    QUEST_SLOT_NUM _slotNum = QUEST_SLOT_NUM::R1;
};

REGISTER_TASK(QuestAcceptor);
REGISTER_TASK(CrossSceneQuestAcceptor);
REGISTER_TASK(QuestFinisher);
REGISTER_TASK(QuestBarFree);
REGISTER_TASK(HasComplete);
REGISTER_TASK(MoneyChecker);
REGISTER_TASK(ItemChecker);
REGISTER_TASK(UnlockSlotChecker);

}  // namespace
}  // namespace quindle
