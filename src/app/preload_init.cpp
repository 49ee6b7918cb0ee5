// The boot scene's object that brings the save up to date and opens the first windows. It lasts for the whole run,
// because background reads go on only while it lives.
#include "app/window_table.h"
#include "engine/storage/prefs.h"
#include "foundation/base/execution_queue.h"
#include "foundation/base/global_data.h"
#include "foundation/packs/loader_cluster.h"
#include "foundation/saved/data_version_update_tool.h"
#include "foundation/saved/prefs_def.h"
#include "windows/ui_tool.h"
#include "windows/window_manager.h"

namespace quindle {

class PreloadInit : public SingletonMonoBase<PreloadInit> {
public:
    void OnWake() override;
    void OnStart() override;

private:
    void InitLoader() { LoaderCluster::inst()->Init(this); }
    static void UpdateDataVersion();
    static void LoadUIPack();
    static void OnUIPreladComplete();
};

REGISTER_COMPONENT(PreloadInit);

void PreloadInit::OnWake() {
    ExclusiveCheck();
    if (inst() != this) return;
    InitLoader();
    WindowTable::RegisterWindows();
}

void PreloadInit::OnStart() {
    // Queued, so that both run after every object of the boot scene has started.
    ZenkExectionQueue::Enqueue(UpdateDataVersion);
    ZenkExectionQueue::Enqueue(LoadUIPack);
}

void PreloadInit::UpdateDataVersion() {
    if (Prefs::HasKey(PrefsDef::DATA_UPDATE_VERSION)) {
        DataVersionUpdateTool::inst()->DoDataUpdate();
    } else {
        DataVersionUpdateTool::inst()->OnFirstLogin();
    }
}

void PreloadInit::LoadUIPack() {
    if (!UITool::HasLoaded(UIPackageName::Preload))
        UITool::LoadUIPackage(UIPackageName::Preload, OnUIPreladComplete, false);
}

void PreloadInit::OnUIPreladComplete() {
    if (ABConfig::USE_BANNER) WindowManager::Open(WindowId::FULL_ROOT);
    WindowManager::Open(WindowId::PRELOAD);
}

}  // namespace quindle
