/*
 * Feeds finger events to Input, runs frames, and checks what the game sees of them, first directly
 * and then through a Joystick. Events wait for a frame to be seen, so every check follows a
 * RunFrames. The language test stands apart and only overrides the device's tag.
 */
#include "engine/input/input.h"

#include "engine/input/joystick.h"
#include "engine/platform/device.h"
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(Input, ATapWithinOneFrameGetsAFrameDownAndAFrameUp) {
    Input::MoveTo({1, 1});
    Input::Press({10, 20});
    Input::MoveTo({15, 20});
    Input::Release();
    RunFrames();
    // All four events came before this frame, yet it shows only the press, at its own place; the
    // move of 5 and the release wait for the next.
    EXPECT_TRUE(Input::touchBegan() && Input::isTouching());
    EXPECT_EQ(Input::position(), Vec2(10, 20));
    RunFrames();
    EXPECT_TRUE(Input::touchEnded() && !Input::isTouching() && !Input::touchBegan());
    EXPECT_EQ(Input::delta(), Vec2(5, 0));
    RunFrames();
    EXPECT_FALSE(Input::touchEnded());
}

TEST(Joystick, FollowsTheFingerFromWhereItLanded) {
    Joystick* stick = Spawn(R"({"Joystick": {"radius": 0.1}})")->Get<Joystick>();
    const auto pullTo = [stick](Vec2 position) {
        Input::MoveTo(position);
        // Two frames, since a press takes up the first and the move shows in the second.
        RunFrames(2);
        return Vec3(stick->direction(), 0);
    };
    Input::Press({200, 600});
    // A pull of 27 pixels gives 0.5, so full tilt is 54 pixels. Screen y runs downwards, the
    // stick's y upwards.
    EXPECT_TRUE(Near(pullTo({200, 573}), {0, 0.5f, 0}));
    EXPECT_TRUE(Near(pullTo({500, 600}), {1, 0, 0}));
    // The pull to 500 dragged the base to 446, so 419 lies 27 to its left.
    EXPECT_TRUE(Near(pullTo({419, 600}), {-0.5f, 0, 0})) << "the base trails behind a long pull";
    EXPECT_EQ(Joystick::held(), stick);

    // Only the stick lets go; the finger stays down, and moving it must not tilt the stick again.
    stick->Release();
    EXPECT_TRUE(Near(pullTo({100, 100}), {0, 0, 0}));
    EXPECT_EQ(Joystick::held(), nullptr);

    stick->object()->SetActive(false);
    stick->object()->SetActive(true);
    RunFrames();
    EXPECT_TRUE(Near(pullTo({100, 400}), {0, -1, 0})) << "shown again, it takes up the finger that is still down";
}

TEST(Device, TellsLanguagesApartByTheirTags) {
    using enum DeviceLanguage;
    // The script decides before the region: "zh-Hans-HK" is simplified. Underscores serve as well
    // as hyphens.
    const std::pair<const char*, DeviceLanguage> kCases[] = {{"de", German},
                                                             {"pt-BR", Portuguese},
                                                             {"zh", Chinese},
                                                             {"zh-Hans-HK", ChineseSimplified},
                                                             {"zh_TW", ChineseTraditional},
                                                             {"it", Other},
                                                             {"", Other}};
    for (const auto& [tag, language] : kCases) {
        Device::OverrideLanguage(tag);
        EXPECT_EQ(Device::language(), language) << tag;
    }
}

}  // namespace
}  // namespace quindle
