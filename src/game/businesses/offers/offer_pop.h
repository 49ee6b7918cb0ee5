// How the park's offers spring up and shrink away.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace quindle {

inline constexpr float kOfferPopSeconds = 0.5f;

inline Tween PopUpOffer(SceneObject* object) {
    object->SetLocalScale(0);
    return Tweens::Scale(object, 1.0f, kOfferPopSeconds).SetEase(Ease::OutBack);
}

inline Tween ShrinkOffer(SceneObject* object) {
    return Tweens::Scale(object, 0.0f, kOfferPopSeconds).SetEase(Ease::InBack);
}

}  // namespace quindle
