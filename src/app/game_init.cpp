// The boot scene's object that brings up the foundation and lasts for the whole run.
#include "app/embed_ab_init.h"
#include "foundation/packs/asset_manager.h"
#include "foundation/saved/daily_reset_model.h"
#include "foundation/saved/game_model.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/sound_tool.h"
#include "foundation/texts/langue_code.h"
#include "game/screens/shop/zenk_ui_panel_binder.h"
#include "game/services/config/rmt_cfg.h"
#include "sdk/third_sdk.h"
#include "toolkit/button.h"
#include "windows/br_ubb_parser.h"
#include "windows/ui_stacker.h"

namespace quindle {
namespace {

// At 45, the window's loop in main.cpp spaces its frames about 22.2 ms apart.
constexpr int kFrameRate = 45;

}  // namespace

class GameInit : public SingletonMonoBase<GameInit> {
public:
    void Describe(Fields& fields) override { FIELDS(musicMixer, sfxMixer); }
    void OnWake() override;
    void OnStart() override;
    void OnAfterMovement() override { SoundCache::OnExitFrame(); }

private:
    static void GameCodePioneer();
    static void UIToolkitInit();

    // OnStart hands both groups to SoundTool, so a change made to them after that has no effect by
    // itself.
    MixerGroup musicMixer = MixerGroup::Music;
    MixerGroup sfxMixer = MixerGroup::Effects;
};

REGISTER_COMPONENT(GameInit);

// A second GameInit is not inst(), so it does not connect the hooks again.
void GameInit::OnWake() {
    ExclusiveCheck();
    if (inst() == this) GameCodePioneer();
}

void GameInit::GameCodePioneer() {
    EmbedABInit::Init();
    // The lambda puts off the call to ThirdSDK::inst() until somebody asks for the country, so
    // nothing of the SDK is needed while objects are still waking.
    LangueTool::countryCode = [] { return ThirdSDK::inst()->GetCurCountryCode(); };
}

void GameInit::OnStart() {
    // The engine is always portrait, follows one touch and keeps the screen awake.
    FrameLoop::targetFrameRate = kFrameRate;
    DailyResetModel::inst()->DailyInitData();
    GameModel::inst()->Init();
    SoundTool::inst()->SetMusicMixer(musicMixer);
    SoundTool::inst()->SetSfxMixer(sfxMixer);
    RmtCfgDef::InitDefault();
    UIToolkitInit();
    SoundCache::Init();
}

// Fills in the hooks through which the toolkit and the windows reach the game's own parser, window
// stack and click sound.
void GameInit::UIToolkitInit() {
    ui::MarkupParser::SetInst(std::make_unique<BrUBBParser>());
    ZenkUIPanelBinder::BindAll();
    WindowExtend::calleeWindowOpen = UIStacker::OnWindowOpen;
    WindowExtend::calleeWindowClose = UIStacker::OnWindowClose;
    // Runs when the clip has been loaded; until then Button::clickSound is left as it was. The
    // inner lambda looks up SoundCache::click at each press, so putting another clip there changes
    // the sound without setting the hook again.
    const auto useAsClick = [](const AssetRef<SoundClip>& clip) {
        SoundCache::click = clip;
        ui::Button::clickSound = [] { SoundCache::Play(SoundCache::click); };
    };
    AssetManager::LoadResource<SoundClip>("Sound/button_click", useAsClick, true);
}

}  // namespace quindle
