// The title screen, which carries the launch on: consent, then the language, the base pack and the UI packages, then
// the scene "Gaming", and at last the game itself.
#include "bindings/Gears/GearsBinder.h"
#include "bindings/Preload/UIPreloadFrame.h"
#include "foundation/base/execution_queue.h"
#include "foundation/base/msg_type.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/packs/embed_level_hub.h"
#include "foundation/saved/daily_reset_model.h"
#include "foundation/texts/langue_model.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/boot/scene_loading_com.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/shop/iap_center.h"
#include "game/services/third_init.h"
#include "toolkit/timers.h"
#include "windows/ui_stacker.h"
#include "windows/ui_tool.h"
#include "windows/window_classes.h"

namespace quindle {
namespace {

constexpr float kStepDelay = 0.1f;
constexpr std::array kPackages = {UIPackageName::Gears, UIPackageName::Game, UIPackageName::ParkScene};
// The packages and the base pack.
constexpr size_t kJobCount = kPackages.size() + 1;

}  // namespace

// The game starts when two things hold: consent is initialised and the scene is loaded. Either
// event leads to CheckStartGame, which goes on only when both are true.
class PreloadWindow : public OcclusionFullWinExtend {
public:
    PreloadWindow() { fitType = FitScreen::FullScreen; }
    void Dispose() override;

private:
    void OnInit() override;
    void OnUpdateOcclus(bool show) override { SetVisible(show); }
    void InitControl();
    void OnConsentInit();
    void BeginPreload();
    void PreLoadUIPackage();
    void OnLoadComplete();
    void CheckStartGame();
    void EnterGame();

    Ref<UI::Preload::UIPreloadFrame> _skin;
    size_t _loadCnt = 0;
    double _initStartTime = 0;
};

REGISTER_WINDOW(PreloadWindow);

void PreloadWindow::OnInit() {
    UIStacker::OcclusionFullWinUpdate(false);
    OcclusionFullWinExtend::OnInit();
    ThirdInit::inst()->Init();
    LangueModel::TranslateFirstScreens();
    _initStartTime = Time::Real();
    _skin = dynamic_cast<UI::Preload::UIPreloadFrame*>(contentPane());
    InitControl();
}

void PreloadWindow::InitControl() {
    _skin->comLoadScene->OnSceneLoaded.Add(this, &PreloadWindow::CheckStartGame);
    MsgType::LOBBY_MAIN_OPEN.Add(this, &PreloadWindow::BringToFront);
    MsgType::CONSENT_INIT.Add(this, &PreloadWindow::OnConsentInit);
}

void PreloadWindow::OnConsentInit() {
    CheckStartGame();
    // The check above normally finds no scene yet, since the load begins only after the jobs
    // started from here.
    ui::Timers::inst()->Add(kStepDelay, 1, {this, &PreloadWindow::BeginPreload});
}

void PreloadWindow::BeginPreload() {
    LangueModel::inst()->Init();
    PreLoadUIPackage();
}

void PreloadWindow::PreLoadUIPackage() {
    _loadCnt = 0;
    UITool::RemoveAllPackage();
    // Bound before the packages load, so that their items are built as the bound classes.
    UI::Gears::GearsBinder::BindAll();
    const Action onDone(this, &PreloadWindow::OnLoadComplete);
    // One callback serves the base pack and the packages. Only the number of calls counts, so they
    // may finish in any order.
    ZenkExectionQueue::Enqueue({this, [onDone] { EmbedBaseHub::inst()->LoadBase(onDone); }});
    for (const char* package : kPackages) {
        ZenkExectionQueue::Enqueue({this, [=] { UITool::LoadUIPackage(package, onDone, true); }});
    }
}

void PreloadWindow::OnLoadComplete() {
    // Three packages and the base pack make 4, so the first three calls return and the fourth
    // starts the scene. A job that never reports keeps the title screen up.
    if (++_loadCnt != kJobCount) return;
    _skin->comLoadScene->AsyncJoinScene("Gaming");
    // With its pack at hand the level stands before this window goes, and no empty frame shows in between.
    EmbedLevelHub::inst()->BackgroundCheckNextLv();
}

void PreloadWindow::CheckStartGame() {
    // sceneLoaded is false for a failed load too, so a failure does not lead into the game.
    if (!_skin->comLoadScene->sceneLoaded() || !ThirdInit::inst()->isConsentInit()) return;
    // A later consent message would otherwise run the whole preload again.
    MsgType::CONSENT_INIT.Remove(this, &PreloadWindow::OnConsentInit);
    ui::Timers::inst()->Add(kStepDelay, 1, {this, &PreloadWindow::EnterGame});
}

void PreloadWindow::EnterGame() {
    IAPCenter::inst()->Init();
    IAPCenter::inst()->StartStore();
    GamingCenter::inst()->EnterGame();
    IAPCenter::inst()->InitThirdIAP();
    // Seconds of real time since OnInit, with the wait for consent included.
    AnalysticsUtil::CollectCharLogin(static_cast<float>(Time::Real() - _initStartTime));
    if (DailyResetModel::inst()->bFirstLogin()) AnalysticsUtil::CollectEventNoParam("zenk_first_login");
    // Comes last, because the steps above still belong to this window's work.
    Close();
}

void PreloadWindow::Dispose() {
    OcclusionFullWinExtend::Dispose();
    UIStacker::OcclusionFullWinUpdate(false);
    // The window's own layout comes from this package, so it goes only after the base class has
    // disposed of the window.
    UITool::RemovePackage(UIPackageName::Preload);
}

}  // namespace quindle
