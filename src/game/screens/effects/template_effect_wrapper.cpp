/*
 * Puts one scene object at a time into gpHolder and ends its play by a timer. Both Play overloads
 * run Prepare, which stops the former play and stores the new settings, and then ShowTemplate,
 * which makes the instance and starts the timer. OnPlayEnd clears up as the settings ask and then
 * calls the caller's callback.
 */
#include "game/screens/effects/template_effect_wrapper.h"

#include "engine/render/particle_system.h"
#include "foundation/packs/asset_manager.h"
#include "foundation/time/time_manager.h"
#include "toolkit/window.h"

namespace quindle {

REGISTER_WIDGET(UITemplateEffectWrapper);

void UITemplateEffectWrapper::Play(std::string path, Action onEnd, float durSec, Vec2 sizeStand, bool autoRemove) {
    Prepare(std::move(onEnd), durSec, sizeStand, autoRemove);
    // Set after Prepare, whose Stop clears both the path and the template.
    _strPath = std::move(path);
    ShowTemplate();
}

void UITemplateEffectWrapper::Play(AssetRef<Template> source, Action onEnd, float durSec, Vec2 sizeStand,
                                   bool autoRemove) {
    Prepare(std::move(onEnd), durSec, sizeStand, autoRemove);
    _objTemplate = std::move(source);
    ShowTemplate();
}

void UITemplateEffectWrapper::ShowNativeObj(SceneObject* source, Vec2 sizeStand, bool autoRemove, bool useDirectly,
                                            bool useOrgMat) {
    Prepare(nullptr, 0, sizeStand, autoRemove);
    cloneMat = !useOrgMat;
    // No timer runs here, so the object stays until the next play, Stop or Dispose. A null source
    // leaves the item hidden, as Prepare has already stopped the former play.
    if (source) Show(useDirectly ? *source : *Instantiate(*source));
}

void UITemplateEffectWrapper::Stop() {
    TimeManager::Remove({this, &UITemplateEffectWrapper::OnPlayEnd}, true);
    _objTemplate = nullptr;
    _strPath.clear();
    gpHolder->SetNativeObject(nullptr);
    SetVisible(false);
}

void UITemplateEffectWrapper::Dispose() {
    if (isDisposed()) return;
    // Stop still needs gpHolder, so it comes before the base class disposes the item.
    Stop();
    UIPrefabEffectWrapper::Dispose();
}

void UITemplateEffectWrapper::Prepare(Action onEnd, float durSec, Vec2 sizeStand, bool autoRemove) {
    Stop();
    calleeComplete = std::move(onEnd);
    _durSec = durSec;
    _sizeStand = sizeStand;
    _autoRemove = autoRemove;
}

// A missing template shows nothing, but the play still ends: callers wait for that.
void UITemplateEffectWrapper::ShowTemplate() {
    if (!_objTemplate) _objTemplate = AssetManager::LoadResource<Template>(_strPath);
    if (_objTemplate) Show(*_objTemplate->Instantiate());
    // With a time of 0 OnPlayEnd is never scheduled, so the object stays and the callback is not
    // called.
    if (_durSec > 0) TimeManager::Add(_durSec, {this, &UITemplateEffectWrapper::OnPlayEnd}, 1);
}

void UITemplateEffectWrapper::Show(SceneObject& instance) {
    SetVisible(true);
    gpHolder->SetVisible(true);
    // An item of 200 by 100 with a stand size of 100 by 100 gives (2, 1, 2), as depth follows
    // width. A zero stand size gives 1 throughout.
    const Vec2 fit = _sizeStand.x > 0 && _sizeStand.y > 0 ? size() / _sizeStand : Vec2(1);
    instance.SetLocalScale(Vec3(fit.x, fit.y, fit.x) * fixRatio);
    gpHolder->SetNativeObject(&instance);
    _instTemplate = &instance;
}

void UITemplateEffectWrapper::OnPlayEnd() {
    // Copied, because the callback may start another play here, which replaces calleeComplete
    // while it is still running.
    const Action onEnd = calleeComplete;
    if (_autoRemove) {
        Stop();
        if (_autoDispose && parent()) Dispose();
    }
    onEnd();
}

void WinTopTemplateEffectWrapper::Play(ui::Window* window, Vec2 position, AssetRef<Template> source, float durSec,
                                       Color color) {
    auto* wrapper = window ? ui::CreateAs<UITemplateEffectWrapper>("Gears", "PrefabEffectWrapper") : nullptr;
    if (!wrapper) return;
    wrapper->SetPosition(window->GlobalToLocal(position));
    wrapper->_autoDispose = true;
    window->AddChild(wrapper);
    wrapper->Play(std::move(source), nullptr, durSec, Vec2(0), true);
    // Comes after Play, which creates the instance; if the template was missing there are no
    // particles to tint.
    if (auto* particles = wrapper->GetComponentFromNative<ParticleSystem>()) particles->startColor = color;
}

}  // namespace quindle
