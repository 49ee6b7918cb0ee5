// Shows one scene object (a burst of particles, a figure) inside the interface, for a set time or for good. The object
// stands at the item's centre, and is destroyed when the play stops.
#pragma once

#include "bindings/Gears/UIPrefabEffectWrapper.h"
#include "engine/scene/template.h"

namespace quindle {

namespace ui {
class Window;
}

class UITemplateEffectWrapper : public UI::Gears::UIPrefabEffectWrapper {
public:
    // Each play stops the one before. With a stand size, the object grows with this item's size divided by it.
    void Play(std::string path, Action onEnd, float durSec, Vec2 sizeStand, bool autoRemove);
    void Play(AssetRef<Template> source) { Play(std::move(source), nullptr, 0, Vec2(0), true); }
    void Play(AssetRef<Template> source, Action onEnd, float durSec, Vec2 sizeStand, bool autoRemove);
    // Shows the object itself when `useDirectly`, else a copy.
    void ShowNativeObj(SceneObject* source, Vec2 sizeStand, bool autoRemove, bool useDirectly, bool useOrgMat);
    void Stop();

    SceneObject* FetchNativeObject() const { return _instTemplate; }
    template <class T>
    T* GetComponentFromNative() const {
        return _instTemplate ? _instTemplate->GetInChildren<T>() : nullptr;
    }

    void Dispose() override;

    Action calleeComplete;
    float fixRatio = ui::Graphic::kUnitsPerMetre;
    // Only recorded: showing an object never changes its materials, so there is nothing to copy.
    bool cloneMat = false;

private:
    friend class WinTopTemplateEffectWrapper;

    void Prepare(Action onEnd, float durSec, Vec2 sizeStand, bool autoRemove);
    void ShowTemplate();
    void Show(SceneObject& instance);
    void OnPlayEnd();

    std::string _strPath;
    float _durSec = 0;
    AssetRef<Template> _objTemplate;
    Ref<SceneObject> _instTemplate;
    Vec2 _sizeStand;
    bool _autoRemove = false;
    bool _autoDispose = false;
};

class WinTopTemplateEffectWrapper {
public:
    // Plays tinted particles over a window, at a global position.
    static void Play(ui::Window* window, Vec2 position, AssetRef<Template> source, float durSec, Color color);
};

}  // namespace quindle
