/*
 * Keeps a list of hats in step with the stock count in BusParkModel. When the rides are ready, the
 * store puts out as many hats as were saved, then goes on adding those that HAT_APPEND announces.
 * A hat from a box joins the list and raises the count; a sale takes one from the front and lowers
 * it. HatStoreOutlook takes the hats from the object pool.
 */
#include "game/businesses/hat/hat_store.h"

#include "engine/render/model.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/businesses/hat/hat.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr float kJumpHeight = 3, kJumpSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(HatStore);
REGISTER_COMPONENT(HatStoreOutlook);
REGISTER_COMPONENT(HatHandleCombiner);
REGISTER_COMPONENT(HatHub);

void HatStore::Describe(Fields& fields) {
    StoreRides::Describe(fields);
    FIELDS(_arrHatShelf, _lstHats);
}

void HatStore::OnWake() {
    StoreRides::OnWake();
    _inst = this;
}

// The list is emptied before the first hat is dropped, so code that runs during a drop finds no
// half-cleared stock.
void HatStore::OnDestroy() {
    for (Hat* hat : std::exchange(_lstHats, {})) {
        if (hat) hat->BeDropped(0);
    }
}

void HatStore::OnRidesReady() {
    StoreRides::OnRidesReady();
    InitStore();
}

void HatStore::InitStore() {
    InsertHat(BusParkModel::inst()->cntHatInStore());
    MsgType::HAT_APPEND.Add(this, &HatStore::InsertHat);
}

void HatStore::InsertHat(int cnt) {
    for (int i = 0; i < cnt; ++i) AddHat2Shelf(HatStoreOutlook::inst()->FetchHat());
}

void HatStore::AddHat2Shelf(Hat* hat) {
    AddSole(_lstHats, hat);
    // The shelf places are filled in turn: with 4 places, the fifth hat makes the size 5, and (5 -
    // 1) % 4 puts it on place 0 again.
    hat->Token(_arrHatShelf[(_lstHats.size() - 1) % _arrHatShelf.size()]);
}

void HatStore::AddHandMakeHat(Hat* hat) {
    AddHat2Shelf(hat);
    BusParkModel::inst()->AddHat(1, true);
}

// Without an outlook this returns early, and onJumped is not called.
void HatStore::BoxOpenHat(Action onJumped, Vec3 boxPos) {
    if (!HatStoreOutlook::inst()) return;
    Hat* hat = HatStoreOutlook::inst()->FetchHat();
    AddHandMakeHat(hat);
    hat->object()->layer = ZenkLayers::STORESTUFF;

    // AddHandMakeHat has already put the hat on its shelf, so the target must be read before the
    // hat is moved to the box.
    const Vec3 onShelf = hat->Position();
    hat->object()->SetPosition(boxPos);
    Tweens::Jump(hat->object(), onShelf, kJumpHeight, 1, kJumpSeconds).OnComplete(std::move(onJumped));

    EmojiPlayer::inst()->PlayOpenBox(boxPos + kUp);
    VibrateUtil::Play();
    SoundCache::PlayOneShot(SoundCache::hatOpenBox);
}

ICarriableItem* HatStore::SellItem() {
    if (_lstHats.empty()) return nullptr;
    Hat* hat = _lstHats.front();
    _lstHats.erase(_lstHats.begin());
    // Takes the hat off the STORESTUFF layer that BoxOpenHat may have set.
    SetLayerIncludeChildren(hat->object(), ZenkLayers::DEFAULT);
    BusParkModel::inst()->AddHat(-1, false);
    Check4Ask(WindowId::HAT_ASK);
    return hat;
}

void HatStoreOutlook::Describe(Fields& fields) {
    FIELDS(_hatTemplate);
    RidesOutlook::Describe(fields);
}

Hat* HatStoreOutlook::FetchHat() const {
    return ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::HAT, _hatTemplate)->Get<Hat>();
}

void HatHandleCombiner::Combine() {
    std::vector<Mesh::Placed> parts;
    for (Model* model : object()->GetAllInChildren<Model>()) {
        // The object's own model is skipped because it is the one that receives the merged mesh.
        if (model->object() == object() || !model->mesh()) continue;
        parts.push_back({model->mesh().get(), model->object()->WorldMatrix()});
        model->object()->SetActive(false);
    }
    object()->GetOrAdd<Model>()->SetMesh(Mesh::Combine(parts));
    object()->SetActive(true);
}

}  // namespace quindle
