#include "game/screens/boot/scene_loading_com.h"

namespace quindle {
namespace {

constexpr float kStartWidth = 20;
// A load stops counting here until its scene takes over.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

REGISTER_WIDGET(UISceneLoadingCom);

void UISceneLoadingCom::OnConstruct() {
    _fullWidth = width();
    imgProgress->SetWidth(0);
}

void UISceneLoadingCom::AsyncJoinScene(const std::string& nameScene) {
    _load = Scene::LoadOverFrames(nameScene);
    _load->onDone.Add(this, [this] { OnSceneLoaded(); });
}

void UISceneLoadingCom::OnUpdate() {
    if (_load) imgProgress->SetWidth(Lerp(kStartWidth, _fullWidth, _load->progress / kBuiltProgress));
}

}  // namespace quindle
