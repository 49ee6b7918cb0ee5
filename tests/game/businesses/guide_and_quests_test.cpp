// The tutorial's marks, flights and tasks, and the quests, in the game's real scene.
#include "app/application.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/platform/device.h"
#include "foundation/base/msg_type.h"
#include "game/businesses/guide/guide_cam_probe.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/quests/quest_manager.h"
#include "game/park/avatar/park_player.h"
#include "game/park/money/money_matrix.h"
#include "game/park/posts/ding_bus_berth.h"
#include "game/screens/quests/quest_bar.h"
#include "game/state/bus_park_model.h"
#include "game/state/item_bag_model.h"
#include "sdk/offline/event_journal.h"
#include "support/test_world.h"
#include "toolkit/stage.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

// Stands in the park with the tutorial's own tree stopped.
class GuidedPark : public ::testing::Test, public Object {
protected:
    // The journal is listened to before the boot, so events sent while booting are kept too. The
    // tree belongs to the guide manager, which is fetched once the boot has run for six seconds.
    // The berth's coming then moves the game into the park, and four seconds let that finish.
    void EnterPark() {
        EventJournal::OnRecorded().Add(this, [this](const Json& event) { _events.push_back(event); });
        Device::OverrideCountry("US");  // no consent screen
        Application::Boot();
        RunSeconds(6);
        guide().object()->Get<BehaviourTree>()->SetEnabled(false);
        WindowManager::Close(WindowId::MAIN);
        DingBusBerth::inst()->Coming();
        RunSeconds(4);
    }

    // A logged error fails a test even when all its own expectations hold.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    static GuideManager& guide() { return *GuideManager::inst(); }
    static bool IsHeld() { return ParkPlayer::inst()->IsJoystickLocked(BreakJoyStickType::GUIDE); }

    // That parameter of each analytics event of that name.
    std::vector<int> Reported(std::string_view name, std::string_view parameter) const {
        // Values keep the order of recording and repeats are not removed, so a step reported twice
        // shows up twice.
        std::vector<int> values;
        for (const Json& event : _events) {
            if (event["sink"] == "analytics" && event["name"] == Json(name)) {
                values.push_back(event["params"][parameter].AsInt());
            }
        }
        return values;
    }

    // Runs a task for one tick and tells its result by which number is left in "answer". It starts
    // at 3; if the task succeeds, the inner list goes on and sets 2; if it fails, the selector
    // moves to its second branch and sets 1; if it is still running, neither is reached. The
    // numbers are read back as TaskResult, so they must match that enum's values. The doubled
    // braces are literal braces for fmt.
    static TaskResult FirstAnswer(std::string_view task) {
        SceneObject* runner =
            Spawn(fmt::format(R"({{"BehaviourTree": {{"restart": false, "tree": {{"variables": {{"answer": 3}},
            "root": {{"Selector": [[{}, {{"SetNumber": "@answer", "to": 2}}], {{"SetNumber": "@answer", "to": 1}}]}}}}}}}})",
                              task));
        auto* tree = runner->Get<BehaviourTree>();
        tree->Tick();
        const auto answer = tree->Variable<TaskResult>("answer");
        // Destroyed before returning, so a task that is still running is not ticked again during
        // the rest of the test.
        runner->Destroy();
        return answer;
    }

private:
    Json::Items _events;
};

// Eleven marks are kept, one character each. With nothing saved the first mark is set and the rest
// are 0. "1x1" has its unknown character turned into 0 and is padded with zeros. The thirteen
// characters of the last case are cut to eleven, and its leading 0 stays as it was. Finishing
// BUILD_R2 then sets the eleventh mark.
TEST(StepMarks, MendWhateverWasSaved) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "10000000001"}, {"1x1", "10100000001"}, {"0111101110011", "01111011101"}};
    for (const auto& [saved, afterFinishingLast] : cases) {
        // The case without a saved value has to come first, because Finish writes the key and
        // later cases would find it filled.
        if (saved) Prefs::SetString("marks", saved);
        StepMarks<QUEST_ID> marks("marks");
        marks.Load();
        marks.Finish(QUEST_ID::BUILD_R2);
        EXPECT_EQ(Prefs::GetString("marks", ""), afterFinishingLast);
        EXPECT_FALSE(marks.AreAllFinished());
    }
}

TEST_F(GuidedPark, EventsFinishTheirStepsAndEachIsReportedOnce) {
    using enum GUIDE_ID;
    EnterPark();
    guide().StartGuide(SIT_GATE);
    // The second start must add no second guide_begin.
    guide().StartGuide(SIT_GATE);
    MsgType::PLAYER_JOIN_CONDUCTOR(201);
    EXPECT_FALSE(guide().HasFinished(SIT_R1)) << "the gate's post comes first";
    // Now 101 goes before 201, so the gate's step is finished by the time the message for 201
    // arrives.
    for (int slot : {101, 201}) MsgType::PLAYER_JOIN_CONDUCTOR(slot);
    for (int hub : {2, 1, 7}) MsgType::MONEY_SUCKED(hub);
    for (int slot : {104, 202}) MsgType::RIDES_UNLOCKED(*BusParkModel::inst()->FetchRidesInst(slot));
    // These calls are made after the messages to show what is not repeated: SIT_GATE gets no
    // second guide_end, and SIT_R1 gets no guide_begin.
    guide().FinishGuide(SIT_GATE, true);
    guide().StartGuide(SIT_R1);
    guide().FinishGuide(VIEW_R2, false, false);
    RunSeconds(1);

    EXPECT_THAT(Reported("guide_begin", "guide_id"), ElementsAre(15));
    EXPECT_THAT(Reported("guide_end", "guide_id"), ElementsAre(15, 33, 51, 1, 52));
    // The first sixteen marks have 0, 1, 10 and 15 set. Mark 10 has no guide_end in the list
    // above, so a step can be finished without being reported. Steps 33, 51 and 52 lie beyond this
    // part of the string.
    EXPECT_EQ(Prefs::GetString("guide_mark", "").substr(0, 16), "1100000000100001");
}

TEST_F(GuidedPark, EveryFlightEndsWithTheCameraAndTheJoystickGivenBack) {
    using enum CameraGuideType;
    EnterPark();
    GuideCamProbe& probe = *guide().camProbe();
    // A thousand units is far enough for a move to take its longest time.
    const Vec3 home = ParkPlayer::inst()->Position(), faraway(0, 0, 1000);
    // Both have to hold: the guide's lock on the joystick is gone, and the idle camera is the
    // current one again.
    const auto isBack = [] { return !IsHeld() && CineMaster::inst()->curCamera() == CineCameraId::IDLE; };

    // A target one step ahead needs no flight, so the probe is done within the call, without a
    // frame in between.
    probe.DoGuide(YOYO, home + kForward, 0, true);
    EXPECT_TRUE(probe.hasGuided() && isBack()) << "it is already in view";

    // Twice the longest move of 1.5 s, and the pause.
    guide().DoCameraGuideMove(faraway);
    // Two moves of 1.5 s take 3 s, so at 3.4 s the flight is still in its pause or its last
    // stretch, and by 3.6 s it must be over.
    RunSeconds(3.4f);
    EXPECT_TRUE(IsHeld() && !probe.hasGuided());
    RunSeconds(0.2f);
    EXPECT_TRUE(probe.hasGuided() && isBack());

    // SELF_TO_TARGET is a flight one way: it counts as guided while the camera stays at the target
    // and the joystick stays locked. Either of the two following types must bring both back from
    // there.
    for (const CameraGuideType next : {BACK_SELF, YOYO}) {
        probe.DoGuide(SELF_TO_TARGET, faraway, 0.5f, true);
        EXPECT_TRUE(isBack()) << "not before its delay";
        RunSeconds(4);
        EXPECT_TRUE(probe.hasGuided() && IsHeld());
        EXPECT_TRUE(Near(probe.Position(), faraway));
        probe.DoGuide(next, faraway, 0, true);
        RunSeconds(4);
        EXPECT_TRUE(probe.hasGuided() && isBack());
    }
}

TEST_F(GuidedPark, TheTreeLooksAtEachBatchOfExtraTouristsOnce) {
    // Saved before the boot, so the manager loads every step as finished and the tree has no
    // tutorial step left to fly for.
    Prefs::SetString("guide_mark", std::string(66, '1'));
    EnterPark();
    guide().object()->Get<BehaviourTree>()->SetEnabled(true);
    ParkPlayer::inst()->Teleport(Spawn(R"({"at": [14, 0, -4]})"));
    int flights = 0;
    // The message carries true at a start and false at an end, and adding the bool counts the
    // starts alone.
    MsgType::CAMERA_GUIDE_CHANGE.Add(this, [&](bool starts) { flights += starts; });
    for (int batch = 1; batch <= 2; ++batch) {
        RunSeconds(2);
        guide().TriggerShowGateSpawn();
        RunSeconds(8);
        // Each batch adds two flights. A tree that looked twice at the first batch would already
        // show 4 here, and one that never took up the second trigger would stay at 2.
        EXPECT_EQ(flights, 2 * batch) << "there and back";
        EXPECT_FALSE(IsHeld());
    }
}

TEST_F(GuidedPark, TasksAnswerFromTheStateOfTheGame) {
    using enum TaskResult;
    EnterPark();  // at level 2, with 100 money
    // A list of tasks succeeds when all of them do, which is how a limit is tested from both
    // sides: 100 money satisfies HasMoney 100 but not 101. Stars start at level 1 with a count of
    // 0. The last three fail for want of a manager, and _reverse does not turn that failure into a
    // success.
    const std::pair<const char*, TaskResult> cases[] = {
        {R"({"CheckGameLv": 1, "operation": "EqualTo"})", Success},
        {R"({"CheckGameLv": 1, "operation": "GreaterThan"})", Failure},
        {R"([{"HasMoney": 100}, {"Not": {"HasMoney": 101}}])", Success},
        {R"([{"HasStarLevel": 1}, {"Not": {"HasStarLevel": 2}}, {"HasStarCnt": 0}, {"Not": {"HasStarCnt": 1}}])",
         Success},
        {R"({"CanUnlockRides": 101, "revert": true})", Success},
        {R"({"HasMoneyInMoneyMatrix": "BUS_END"})", Failure},
        {R"({"MoneyMatrixZoomEffect": "BUS_END"})", Success},
        {R"({"GuideIdComparison": "SIT_R1", "guideID2": "SIT_R1"})", Success},
        {R"({"GuideIdComparison": "SIT_R1", "operation": "LessThanOrEqualTo", "guideID2": "SIT_R1"})", Failure},
        {R"({"SlotIdComparison": 101, "operation": "NotEqualTo", "slotID2": 201})", Success},
        {R"("Wait4Guide")", Running},
        // Quests are switched off, so their tasks find no manager.
        {R"({"QuestAcceptor": "BUILD_R1"})", Failure},
        {R"({"HasComplete": "BUILD_R1", "_reverse": true})", Failure},
        {R"({"MoneyChecker": 1})", Failure},
    };
    for (const auto& [task, answer] : cases) EXPECT_EQ(FirstAnswer(task), answer) << task;

    // The lock must outlive the task, since FirstAnswer destroys its tree before the check. The
    // same task given true releases it.
    FirstAnswer(R"("LockJoystick")");
    EXPECT_TRUE(IsHeld());
    FirstAnswer(R"({"LockJoystick": true})");
    EXPECT_FALSE(IsHeld());
    EXPECT_FALSE(QuestManager::Restore4UI());
}

// The manager as it would be with quests switched on.
class KeptQuestManager : public QuestManager {
    // Runs both steps of the setup without calling the base class's OnStart. The marks are
    // prepared before Init.
    void OnStart() override {
        InitQuestMark();
        Init();
    }
};
// Registration makes the class known by name, which the JSON in the next test needs to spawn it.
REGISTER_COMPONENT(KeptQuestManager);

// Follows the bar from the first open quest through two completions to a third quest, then calls
// the manager directly to test repeats.
TEST_F(GuidedPark, AChainOfQuestsRunsOnTheBar) {
    using enum QUEST_ID;
    EnterPark();
    auto* bar = ui::CreateAs<UIQuestBar>("Game", "QuestBar");
    ui::Stage::inst()->AddChild(bar);
    // Set before the manager is spawned, so that the manager finds this bar when it starts.
    UIQuestBar::inst = bar;
    // Marks 0 and 2 are saved as set, which leaves BUILD_R1 as the first open quest.
    Prefs::SetString("quest_mark", "101");
    // The named children stand in for the places in the park that the quests point at. The tree is
    // spawned disabled, and this test never enables it itself.
    Spawn(R"({"KeptQuestManager": ".", "BehaviourTree": {"tree": "trees/quests", "restart": false, "enabled": false},
        "children": [{"name": "GatePad"}, {"name": "BusStop"}, {"name": "Ride1", "children": [
            {"name": "Pad", "at": [3, 0, 4]}, {"name": "Lane", "children": [{"name": "Post"}]}]}]})");
    RunSeconds(2);
    EXPECT_EQ(bar->ctrlQuest->page(), static_cast<int>(BUILD_R1));
    EXPECT_EQ(bar->txtCheckValue->text(), "0/50");
    EXPECT_TRUE(QuestManager::Restore4UI());
    bar->ShowLocate();
    EXPECT_TRUE(guide().object()->Get<BehaviourTree>()->Variable<bool>("showDynamic"));

    // These four are collected while BUILD_R1 is still the current quest. The next quest counts
    // from its own start, so the bar later reads 3/5 and not 7/5.
    ItemBagModel::inst()->Collect4Check(VIRTUAL_ITEM_ID::R1, 4);  // too early to count
    // Opening slot 201 completes BUILD_R1, and the four seconds let the tree take up the next
    // quest.
    BusParkModel::inst()->UnlockRidesSlot(BusParkModel::inst()->FetchRidesInst(201), 0);
    RunSeconds(4);
    ItemBagModel::inst()->Collect4Check(VIRTUAL_ITEM_ID::R1, 3);
    RunSeconds(1);
    EXPECT_EQ(bar->txtCheckValue->text(), "3/5");
    // 3 + 2 = 5 completes the second quest.
    ItemBagModel::inst()->Collect4Check(VIRTUAL_ITEM_ID::R1, 2);
    RunSeconds(4);

    // Marks 0 and 2 come from the saved string, 1 and 4 from the quests just finished. Mark 3
    // stays 0 because the chain goes from 1 to 4 and then to 5.
    EXPECT_EQ(Prefs::GetString("quest_mark", ""), "11101000000");
    EXPECT_THAT(Reported("quest_begin", "quest_id"), ElementsAre(1, 4, 5));
    EXPECT_THAT(Reported("quest_end", "quest_id"), ElementsAre(1, 4));

    QuestManager& quests = *QuestManager::inst();
    // A finished quest reports no second end unless the flag is true, and accepting BUILD_G2 twice
    // reports a single begin, number 9.
    quests.FinishQuest(BUILD_R1);
    for (int twice = 0; twice < 2; ++twice) quests.AcceptQuest(BUILD_G2, Vec3(0));
    quests.FinishQuest(CHECK_IN_R1, true);
    RunSeconds(1);
    EXPECT_THAT(Reported("quest_begin", "quest_id"), ElementsAre(1, 4, 5, 9));
    EXPECT_THAT(Reported("quest_end", "quest_id"), ElementsAre(1, 4, 4)) << "only when forced";

    constexpr const char* kRichest = R"({"MoneyChecker": 2147483647})";
    EXPECT_EQ(FirstAnswer(kRichest), TaskResult::Running);
    // This is 2 to the power of 32, whose low 32 bits are all zero. Merely cutting the amount to
    // 32 bits would add nothing, and the task would go on running.
    BusParkModel::inst()->AddMoney(BigInt::Parse("4294967296"));
    EXPECT_EQ(FirstAnswer(kRichest), TaskResult::Success) << "amounts beyond 32 bits saturate";
}

}  // namespace
}  // namespace quindle
