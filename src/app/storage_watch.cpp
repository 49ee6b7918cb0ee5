// Tries a failed save again, and shows the player what the low layers had to say about files, as toasts.
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "foundation/base/singleton.h"
#include "foundation/texts/game_text.h"
#include "game/screens/common/flash_tip_window.h"
#include "windows/win_tool.h"

namespace quindle {
namespace {

constexpr float kRetrySeconds = 5;
constexpr float kCheckSeconds = 0.5f;
// These are longer and graver than other toasts.
constexpr float kNoticeSeconds = 6;

}  // namespace

class StorageWatch : public SingletonMonoBase<StorageWatch> {
public:
    void OnWake() override { ExclusiveCheck(); }
    void OnStart() override;

private:
    void RetrySave();
    void ShowNextNotice();
};

REGISTER_COMPONENT(StorageWatch);

void StorageWatch::OnStart() {
    ui::Timers::inst()->Add(kRetrySeconds, ui::Timers::kForever, {this, &StorageWatch::RetrySave});
    ui::Timers::inst()->Add(kCheckSeconds, ui::Timers::kForever, {this, &StorageWatch::ShowNextNotice});
}

void StorageWatch::RetrySave() {
    if (Prefs::lastSaveFailed()) Prefs::Save();
}

void StorageWatch::ShowNextNotice() {
    // Wait for the player's language, and for a screen that will not cover the toast or drop it.
    for (const WindowId busy : {WindowId::PRELOAD, WindowId::FULL_LOADING, WindowId::FLASH_TIP}) {
        if (WindowManager::GetWindow(busy)) return;
    }
    const std::optional<std::string> notice = PlayerNotices::Take();
    if (!notice) return;
    WinTool::FlashTip(GameText::_(*notice));
    for (auto* toast : WindowManager::GetWindows<FlashTipWindow>(WindowId::FLASH_TIP)) toast->KeepFor(kNoticeSeconds);
}

}  // namespace quindle
