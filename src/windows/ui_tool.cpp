/*
 * The first request for a package starts its load, and later ones join a list of waiting
 * callbacks. Both sources, built-in and asset pack, end in OnPackAdded, which answers that list.
 * Loaded and persistent names are kept apart, and the bulk removal weighs one against the other.
 * The position helpers go through the main camera and fall back to a zero point without one.
 */
#include "windows/ui_tool.h"

#include "engine/render/camera.h"
#include "foundation/base/list_extensions.h"
#include "toolkit/package.h"
#include "windows/unit_cvt_util.h"

namespace quindle {
namespace {

std::vector<std::string> _lstPackAdded;
std::set<std::string> _lstPackPersistence;
std::map<std::string, std::vector<Action>> _dicLoadingCallBack;
UITool::UseBandleMode _calleeUseBandleMode;
UITool::AsyncLoadBandle _calleeLoadBandle;

// A failed load is forgotten, so that the next request tries again.
void OnPackAdded(const std::string& packageName, bool succeeded) {
    if (succeeded) AddSole(_lstPackAdded, packageName);
    // The list leaves the table before its callbacks run. One that asks for the same package again
    // after a failure therefore starts a new load instead of growing the list being walked.
    if (const auto waiting = _dicLoadingCallBack.extract(packageName)) {
        for (const Action& caller : waiting.mapped()) Guarded("The answer to a package load", caller);
    }
}

void OnPackBandleLoaded(const std::shared_ptr<AssetPack>& ab, const std::string& packName) {
    // Stays false for a null pack, and the waiting callers are still answered.
    bool succeeded = false;
    if (ab)
        Guarded("Loading a package", [&] { succeeded = ui::Package::AddFromBytes(Assets::Read(packName + "_fui")); });
    OnPackAdded(packName, succeeded);
}

}  // namespace

void UITool::LoadUIPackage(const std::string& packageName, Action onComplete, bool needDisposeWhenRestart,
                           std::string_view dirOffset) {
    // Recorded before the early return, so a package already loaded as disposable becomes
    // persistent too.
    if (!needDisposeWhenRestart) _lstPackPersistence.insert(packageName);
    if (std::ranges::count(_lstPackAdded, packageName) > 0) {
        onComplete();
        return;
    }
    // Has to be read first, because the indexing on the next line creates the entry.
    const bool isUnderWay = _dicLoadingCallBack.contains(packageName);
    AddSole(_dicLoadingCallBack[packageName], onComplete);
    if (isUnderWay) return;
    if (_calleeLoadBandle && _calleeUseBandleMode(packageName)) {
        _calleeLoadBandle(packageName, OnPackBandleLoaded);
    } else {
        // Add gives its result directly, so the callers are answered within this same call.
        OnPackAdded(packageName, ui::Package::Add(fmt::format("{}{}{}", UI_DIR, dirOffset, packageName)));
    }
}

void UITool::LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart) {
    LoadUIPackage(packageName, nullptr, needDisposeWhenRestart);
}

bool UITool::HasLoaded(const std::string& packageName) {
    return _lstPackPersistence.contains(packageName);
}

void UITool::RemovePackage(const std::string& packageName) {
    if (RemoveSole(_lstPackAdded, packageName) >= 0) ui::Package::Remove(packageName);
}

void UITool::RemoveAllPackage() {
    // Walks a copy, since RemovePackage takes names out of the list itself.
    for (const std::string& packageName : std::vector(_lstPackAdded)) {
        if (!_lstPackPersistence.contains(packageName)) RemovePackage(packageName);
    }
}

void UITool::Init4ABMode(UseBandleMode calleeUseBandle, AsyncLoadBandle calleeLoadBandle) {
    _calleeUseBandleMode = std::move(calleeUseBandle);
    _calleeLoadBandle = std::move(calleeLoadBandle);
}

Vec2 UITool::WorldPosToUIGlobalPos(Vec3 worldPos) {
    const Vec3 screen = Camera::main() ? Camera::main()->WorldToScreen(worldPos) : Vec3(0);
    // A negative depth means behind the camera: (300, 200) at depth -5 goes on as (-300, -200).
    return UnitCvtUtil::ScreenPos2Native(screen.z < 0 ? -Vec2(screen) : Vec2(screen));
}

Vec2 UITool::WorldPosToUILocalPos(const ui::Node* component, Vec3 worldPos) {
    return component->GlobalToLocal(WorldPosToUIGlobalPos(worldPos));
}

Vec3 UITool::UIGlobalPosToWorldPos(Vec2 uiGlobalPos, float cameraForwardZ) {
    // A screen point alone fixes only a line of sight; cameraForwardZ picks the depth on it.
    const Vec3 screen(UnitCvtUtil::ScreenPos2Native(uiGlobalPos), cameraForwardZ);
    return Camera::main() ? Camera::main()->ScreenToWorld(screen) : Vec3(0);
}

Vec3 UITool::UILocalPosToWorldPos(const ui::Node* component, Vec2 uiLocalPos, float cameraForwardZ) {
    return UIGlobalPosToWorldPos(component->LocalToGlobal(uiLocalPos), cameraForwardZ);
}

}  // namespace quindle
