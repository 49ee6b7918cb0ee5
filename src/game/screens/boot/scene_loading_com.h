// The title screen's bar. It loads a scene and shows how far that has come.
#pragma once

#include "bindings/Preload/UISceneLoadingCom.h"
#include "engine/scene/scene.h"
#include "foundation/base/delegate_def.h"

namespace quindle {

class UISceneLoadingCom : public UI::Preload::UISceneLoadingCom {
public:
    void AsyncJoinScene(const std::string& nameScene);
    bool sceneLoaded() const { return _load && _load->isDone && !_load->failed; }

    calleeVoid OnSceneLoaded;

private:
    void OnConstruct() override;
    void OnUpdate() override;

    float _fullWidth = 0;
    std::shared_ptr<SceneLoad> _load;
};

}  // namespace quindle
