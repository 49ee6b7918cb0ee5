#include "game/bus_run/props/step_architecture.h"

#include "engine/render/model.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/transform_extensions.h"
#include "game/bus_run/emoji/emoji_player.h"

namespace quindle {

REGISTER_COMPONENT(StepArchitecture);

void StepArchitecture::UpdateRatio(float value) {
    ratio = value;
    ValidateStep();
}

void StepArchitecture::ValidateStep() {
    const int built = static_cast<int>(std::floor(ratio * arrLeaves.size()));
    for (auto [index, piece] : Enumerate(arrLeaves)) {
        piece->SetActive(index < built);
        if (piece->IsActive() && AddSole(_lstUnlocked, index) && EmojiPlayer::inst()) {
            EmojiPlayer::inst()->PlayUnlock(piece->Position());
        }
    }
}

void StepArchitecture::Deconstruct() {
    // Sort4Step can run in circles, which the library's sorts do not allow. Parents are met first here, so inserting
    // each piece from the back, until one must come before it, also never passes an ancestor.
    arrLeaves.clear();
    for (Model* model : object()->GetAllInChildren<Model>()) {
        if (!model->object()->IsActive()) continue;
        auto place = arrLeaves.end();
        while (place != arrLeaves.begin() && Sort4Step(*std::prev(place), model->object()) > 0) --place;
        arrLeaves.emplace(place, model->object());
    }
}

int StepArchitecture::Sort4Step(const SceneObject* a, const SceneObject* b) {
    if (IsElder(a, b)) return 1;
    if (IsElder(b, a)) return -1;
    return CompareToYZX(a->Position(), b->Position());
}

}  // namespace quindle
