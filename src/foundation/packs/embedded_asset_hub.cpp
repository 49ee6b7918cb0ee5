/*
 * Supplies figures for crowds and VIPs. A crowd figure comes from the object pool when one waits
 * there, or else is instantiated from a look that EmbedBaseHub picks, and it returns to the pool
 * through CycleRdmPuppetChar. VIP figures bypass the pool when they are made.
 */
#include "foundation/packs/embedded_asset_hub.h"

#include "engine/animation/anim_controller.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/pools/object_pooler.h"

namespace quindle {
namespace {

SceneObject* MakeFigure(const AssetRef<Template>& look) {
    return look ? look->Instantiate() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(EmbeddedAssetHub);

void EmbeddedAssetHub::Describe(Fields& fields) {
    FIELDS(acIdleLoop, acParkourLoop, anmCtrlPassenger, anmCtrlTourist);
    SingletonMonoBase::Describe(fields);
}

SceneObject* EmbeddedAssetHub::PopRdmPuppetChar() {
    // TryPopFromPool never instantiates, so a dry pool falls through to a random look; that new
    // figure joins the pool only once it is handed back.
    SceneObject* pooled = ObjectPooler::inst()->TryPopFromPool(ObjectPoolerTags::PUPPET_CHAR);
    return pooled ? pooled : MakeFigure(EmbedBaseHub::inst()->RdmCharInCache());
}

void EmbeddedAssetHub::CycleRdmPuppetChar(SceneObject* obj) {
    // Figures are also handed back while their scene is torn down, when the pooler may have gone first.
    if (ObjectPooler::inst()) ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::PUPPET_CHAR, obj);
}

SceneObject* EmbeddedAssetHub::GenVipChar(int markVip) {
    return MakeFigure(EmbedBaseHub::inst()->VIPCharInCache(markVip));
}

}  // namespace quindle
