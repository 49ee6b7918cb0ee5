/*
 * Checks the shipped people content together with the engine parts that use it. The tests load
 * figures and controllers from the asset folder, so an edit to that content can break them without
 * any change in code. They cover each figure's build, the state each controller picks for given
 * parameters, and a hand that must hold its target after posing.
 */
#include "engine/animation/animator.h"
#include "engine/assets/asset_pack.h"
#include "engine/assets/files.h"
#include "engine/physics/hand_reach.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(People, EveryLookInTheBasePackIsAFullFigure) {
    AssetPack pack(*ReadFile(Assets::Folder() / "EmbedAssets/base_mats"));
    EXPECT_TRUE(pack.Load<Material>("0"));
    ASSERT_EQ(pack.AssetCount(), 19);
    // Asset 0 is a material and the figures are 1 to 18, so a new asset in the pack changes both
    // the count above and what this loop expects.
    for (int i = 1; i < pack.AssetCount(); ++i) {
        SceneObject* figure = pack.Load<Template>(std::to_string(i))->Instantiate();
        SCOPED_TRACE(figure->name);
        // Feet stand on the ground and the top lies between 1.4 and 1.8.
        EXPECT_NEAR(ModelBounds(*figure).min.y, 0, 0.02f);
        EXPECT_NEAR(ModelBounds(*figure).max.y, 1.6f, 0.2f);
        // The right hand must be on the positive x side, which catches a mirrored or wrongly
        // mapped skeleton.
        EXPECT_GT(figure->Get<Animator>()->Bone(HumanBone::RightHand)->Position().x, 0);
        figure->Get<Ragdoll>()->GoLimp();
        EXPECT_EQ(figure->Get<Ragdoll>()->bodies().size(), 11u);
    }
}

TEST(People, ControllersAnswerToTheParametersThatTheGameSets) {
    struct Case {
        std::string controller;
        std::map<std::string, float> parameters;
        std::string state;
    };
    // Rows with several parameters settle which state wins: Dead over moving, Sit over Sad, and
    // Move over an emote.
    const Case kCases[] = {{"passenger", {{"speed", 5}}, "Driving"},
                           {"passenger", {{"isSit", 1}}, "Sit"},
                           {"passenger", {{"dead", 1}, {"speed", 2}}, "Dead"},
                           {"tourist", {{"isSit", 1}, {"isSad", 1}}, "Sit"},
                           {"tourist", {{"isSad", 1}}, "Sad"},
                           {"tourist", {{"isPeep", 1}}, "Peep"},
                           {"tourist", {{"isToileting", 1}}, "Desperate"},
                           {"tourist", {{"playEmo", 1}, {"typeEmo", 5}}, "Laugh"},
                           {"tourist", {{"playEmo", 1}, {"speed", 2}, {"isCarry", 1}, {"isDrinking", 1}}, "Move"},
                           {"tourist", {{"throwMoney", 1}}, "ThrowMoney"},
                           {"avatar", {{"driveType", 3}, {"carry", 1}}, "Drive"},
                           {"worker", {{"cut", 1}}, "Cut"},
                           {"worker", {{"cheer", 1}}, "ThrowMoney"},
                           {"worker", {{"DJing", 1}}, "DJ"}};
    const AssetPack pack(*ReadFile(Assets::Folder() / "EmbedAssets/base_mats"));
    Animator* animator = Spawn(R"({"template": "templates/people/person"})")->Get<Animator>();
    for (const auto& [controller, parameters, state] : kCases) {
        // Neighbouring rows often name the same controller; passing through null separates them,
        // so that no row should depend on parameters set by the one before.
        animator->SetController(nullptr);
        animator->SetController(Assets::Require<AnimController>("animations/people/" + controller));
        for (const auto& [name, value] : parameters) {
            // Flags and whole numbers are set as floats as well, with 1 for true. Reading the
            // value back exposes a name that the controller doesn't know.
            animator->SetFloat(name, value);
            EXPECT_EQ(animator->GetFloat(name), value) << controller << " ignores " << name;
        }
        RunFrames(3);
        EXPECT_EQ(animator->stateName(), state) << controller;
    }
}

TEST(People, ADriversHandStaysOnTheWheelWhenTheFigureIsPosedForDrawing) {
    SceneObject* driver = Spawn(R"({"template": "templates/people/driver", "children": [
                                     {"name": "Wheel", "at": [0.1, 0.3, 0.15]}]})");
    driver->Get<HandReach>()->SetTarget(HandReach::Hand::Right, driver->Find("Wheel"));
    RunFrames(5);
    // Posing writes the bones again, so the reach has to hold after this step and not just after
    // the frames.
    Animator::ApplyAllPoses();
    EXPECT_TRUE(Near(driver->Find("HandR")->Position(), driver->Find("Wheel")->Position(), 0.01f));
}

}  // namespace
}  // namespace quindle
