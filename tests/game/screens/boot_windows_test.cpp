/*
 * Shows the same flash tip twice, without and with a banner height at the bottom, and follows it
 * from opening through the fade to closing. The checks are timed relative to the constants of
 * FlashTipWindow, so they move along when those change.
 */
#include "app/window_table.h"
#include "bindings/Gears/UIFlashTipFrame.h"
#include "foundation/base/core.h"
#include "game/screens/common/flash_tip_window.h"
#include "support/test_world.h"
#include "toolkit/transition.h"
#include "windows/ui_stacker.h"
#include "windows/win_tool.h"

namespace quindle {
namespace {

TEST(BootWindows, AToastStaysPutWithTheBannerFadesAfterItsTimeAndCloses) {
    SceneObject::Create("Core")->Add<Core>();
    WindowTable::RegisterWindows();
    float textY[2] = {};
    for (const int banner : {0, 1}) {
        OcclusionFullWinExtend::FixBottomHeight = banner ? 110 : 0;
        WinTool::FlashTip("Hello");
        WindowExtend* window = WindowManager::GetWindow(WindowId::FLASH_TIP);
        ASSERT_TRUE(window);
        auto* frame = dynamic_cast<UI::Gears::UIFlashTipFrame*>(window->contentPane());
        EXPECT_EQ(frame->txtTips->text(), "Hello");
        textY[banner] = frame->txtTips->y();

        RunSeconds(FlashTipWindow::KEEP_IN - 0.1f);
        EXPECT_FALSE(frame->tlFadeOut->playing());
        RunSeconds(0.2f);
        EXPECT_TRUE(frame->tlFadeOut->playing());
        // The fade is already about 0.1 seconds old, so this stops about 0.1 before its end, with
        // the window still open; the next half second goes past it.
        RunSeconds(FlashTipWindow::FADE_OUT_DURATION - 0.2f);
        EXPECT_TRUE(WindowManager::IsOpened(WindowId::FLASH_TIP));
        RunSeconds(0.5f);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::FLASH_TIP));
    }
    // It sits below the buttons at the top, so a banner at the bottom must not lift it into them.
    EXPECT_FLOAT_EQ(textY[0], textY[1]);
}

}  // namespace
}  // namespace quindle
