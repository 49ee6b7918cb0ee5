/*
 * Checks two scene components by running them in a spawned scene: one object's visibility driving
 * another's, and how often behaviour trees are ticked.
 */
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(ActiveChain, ARevertedTailShowsWhileTheHeadIsHidden) {
    SceneObject* root = Spawn(
        R"({"children": [{"name": "Tail"}, {"name": "Head", "ActiveChain": {"_objTail": "Tail", "_revert": true}}]})");
    EXPECT_FALSE(root->Find("Tail")->IsActive());
    root->Find("Head")->SetActive(false);
    EXPECT_TRUE(root->Find("Tail")->IsActive());
}

TEST(BehaviorManager, TicksChosenTreesEveryFrameAndTheRestEveryFewFrames) {
    SceneObject* root =
        Spawn(R"({"ZenkBehaviorManager": {"_itvFrameCnt2Tick": 3, "_arrPrivilegeTree": "Chosen"}, "children": [
        {"repeat": {"each": ["Chosen", "Plain"]}, "name": "${item}", "children": [{"name": "Lamp", "active": false}],
         "BehaviourTree": {"tree": {"root": {"SetActive": "Lamp", "active": true}}}}]})");
    std::map<std::string, std::string> ticks;
    // Lamps are put out after each look, so a lit one proves a tick in that very frame. With an
    // interval of 3, "Plain" is passed over for three frames and ticks on frames 4 and 8.
    for (int frame = 1; frame <= 8; ++frame) {
        RunFrames();
        for (SceneObject* tree : root->children()) {
            SceneObject* lamp = tree->children().front();
            ticks[tree->name] += lamp->IsActive() ? "x" : ".";
            lamp->SetActive(false);
        }
    }
    EXPECT_EQ(ticks["Chosen"], "xxxxxxxx");
    EXPECT_EQ(ticks["Plain"], "...x...x");
}

}  // namespace
}  // namespace quindle
