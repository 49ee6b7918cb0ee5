/*
 * Gives a pooled hat its look and its wearer: OnEnable picks a shape and a pattern, Token attaches
 * the hat to a host, and BeDropped clears the host and returns the hat to the pool. The host field
 * thus tells a fresh hat from a worn one that is merely enabled again.
 */
#include "game/businesses/hat/hat.h"

#include "engine/core/random.h"
#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "foundation/pools/object_pooler.h"

namespace quindle {

REGISTER_COMPONENT(Hat);

void Hat::Describe(Fields& fields) {
    FIELDS(_arrShapes, _offsetPos, _normalSize, _idxOutlook, _tfTarget);
}

void Hat::Validate() const {
    Require(object()->Get<Model>() && _arrShapes.size() == TOTAL_CNT, "it needs a model, and a shape for each look");
}

void Hat::OnWake() {
    _render = object()->Get<Model>();
}

void Hat::OnEnable() {
    object()->SetLocalScale(_normalSize);
    // Its wearer was only hidden for a while.
    if (_tfTarget) return;
    _idxOutlook = Random::Range(0, TOTAL_CNT);
    _render->SetMesh(_arrShapes[_idxOutlook]);
    _render->SetPropertyBlock(ApplyHatMPB(_idxOutlook));
}

const PropertyBlock& Hat::ApplyHatMPB(int idx) {
    std::optional<PropertyBlock>& block = HAT_BLOCK.at(idx);
    if (!block) {
        // Look 6 lies in column 2, row 1, which gives the range (0.5, 0.75, 0.25, 0.5).
        const int column = idx % CNT_UV, row = idx / CNT_UV;
        block.emplace().SetVector("_ActiveUVRange", Vec4(column, column + 1, row, row + 1) / float{CNT_UV});
    }
    return *block;
}

void Hat::Token(SceneObject* host) {
    Tweens::KillAll(object());
    _tfTarget = host;
    object()->SetParent(host, false);
    object()->SetLocalPose(_offsetPos, FromEuler(Vec3(0)));
}

void Hat::BeDropped(float) {
    // Clearing the host first makes a second drop do nothing, so the hat is not pooled twice.
    if (!std::exchange(_tfTarget, nullptr)) return;
    if (ObjectPooler* pools = ObjectPooler::inst()) pools->PutBack2Pool(ObjectPoolerTags::HAT, object());
}

}  // namespace quindle
