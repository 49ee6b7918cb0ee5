/*
 * Keeps a queue of objects for each tag, filled from the list of pools when the component is
 * enabled. SpawnFromPool takes the front object and queues it again at the back, while the Pop
 * methods remove it until PutBack2Pool appends it. Objects are placed while inactive and then pass
 * through ActiveObj; returned ones pass through DeactivateObj. An entry whose object was destroyed
 * reads as null, and each path skips or replaces such entries.
 */
#include "foundation/pools/object_pooler.h"

#include "foundation/base/transform_extensions.h"

namespace quindle {
namespace {

const Placement kHidden{.active = false};

}  // namespace

REGISTER_COMPONENT(ObjectPooler);

void ObjectPooler::Describe(Fields& fields) {
    FIELDS(pools, _isPrivate);
    SingletonMonoBase::Describe(fields);
}

void ObjectPooler::Validate() const {
    for (const Pool& pool : pools) {
        Require(!pool.tag.empty(), "a pool needs a tag");
        // A pool of size 0 may lack a prefab: it can live on objects that are put back, or on the
        // prefab a borrower passes to PopFromPool.
        if (pool.size > 0 && !pool.prefab) throw ContentError("the pool \"{}\" has a size but no prefab", pool.tag);
    }
}

void ObjectPooler::OnWake() {
    if (!_isPrivate) SingletonMonoBase::OnWake();
}

void ObjectPooler::OnEnable() {
    _dictPools.clear();
    Rebirth();
}

void ObjectPooler::Rebirth() {
    for (const Pool& pool : pools) {
        Queue& queue = _dictPools[pool.tag];
        // The queue exists by now even without a prefab, so RequireQueue finds the tag and objects
        // can be put back under it.
        if (!pool.prefab) continue;
        // The queue only grows here. With size 5 and three entries it gains two null ones, which
        // the loop below fills; with eight entries it keeps all eight.
        if (std::ssize(queue) < pool.size) queue.resize(pool.size);
        for (size_t i = 0; i < queue.size(); ++i) {
            if (!queue[i]) queue[i] = pool.prefab->Instantiate(kHidden);
        }
    }
}

SceneObject* ObjectPooler::SpawnFromPool(std::string_view tag) {
    Queue* queue = RequireQueue(tag);
    if (!queue) return nullptr;
    if (queue->empty()) {
        Log::Error("The pool \"{}\" is empty", tag);
        return nullptr;
    }
    SceneObject* obj = queue->front();
    queue->pop_front();
    // A destroyed object's turn goes to a replacement. If none can be made, the dead entry is
    // already gone from the queue.
    if (!obj) obj = Make(tag, nullptr, kHidden);
    if (!obj) return nullptr;
    queue->emplace_back(obj);
    // The object may still be active from its last turn, so it is switched off first to make the
    // activation a real change. Deactivate is not called on this path.
    obj->SetActive(false);
    ActiveObj(obj);
    return obj;
}

SceneObject* ObjectPooler::PopFromPool(std::string_view tag, const AssetRef<Template>& prefab) {
    // TryPopFromPool gives null both for an unknown tag and for an empty queue, so the tag is
    // checked first; only the empty queue may lead to a new object.
    if (!RequireQueue(tag)) return nullptr;
    if (SceneObject* waiting = TryPopFromPool(tag)) return waiting;
    SceneObject* obj = Make(tag, prefab, kHidden);
    if (obj) ActiveObj(obj);
    return obj;
}

SceneObject* ObjectPooler::PopFromPool(std::string_view tag, Vec3 position, Quat rotation) {
    Queue* queue = RequireQueue(tag);
    if (!queue) return nullptr;
    SceneObject* obj = TakeFront(*queue);
    if (obj) {
        // A reused object may carry the scale and pose of its last borrower. A new one gets its
        // pose at creation instead, so both are in place before they are activated.
        obj->SetLocalScale(1);
        obj->SetPose(position, rotation);
    } else {
        obj = Make(tag, nullptr, {.position = position, .rotation = rotation, .active = false});
    }
    if (obj) ActiveObj(obj);
    return obj;
}

SceneObject* ObjectPooler::TryPopFromPool(std::string_view tag) {
    const auto found = _dictPools.find(tag);
    SceneObject* obj = found == _dictPools.end() ? nullptr : TakeFront(found->second);
    if (!obj) return nullptr;
    ResetLocal(obj);
    ActiveObj(obj);
    return obj;
}

void ObjectPooler::PutBack2Pool(std::string_view tag, SceneObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    // The object leaves its parent first, so Deactivate already finds it detached.
    obj->SetParent(nullptr);
    DeactivateObj(obj);
    if (Queue* queue = RequireQueue(tag)) {
        queue->emplace_back(obj);
    } else {
        obj->Destroy();
    }
}

AssetRef<Template> ObjectPooler::FetchPrefabInPools(std::string_view tag) const {
    const auto found = std::ranges::find(pools, tag, &Pool::tag);
    return found == pools.end() ? nullptr : found->prefab;
}

void ObjectPooler::RequirePool(std::string_view tag) const {
    if (std::ranges::count(pools, tag, &Pool::tag) == 0) throw ContentError("no pool \"{}\"", tag);
}

void ObjectPooler::ActiveObj(SceneObject* obj) {
    obj->SetActive(true);
    if (auto* reusable = obj->Get<IReuseableObject>()) reusable->Activate();
}

void ObjectPooler::DeactivateObj(SceneObject* obj) {
    if (auto* reusable = obj->Get<IReuseableObject>()) reusable->Deactivate();
    obj->SetActive(false);
}

ObjectPooler::Queue* ObjectPooler::RequireQueue(std::string_view tag) {
    if (const auto found = _dictPools.find(tag); found != _dictPools.end()) return &found->second;
    Log::Error("There is no pool with the tag \"{}\"", tag);
    return nullptr;
}

SceneObject* ObjectPooler::TakeFront(Queue& queue) {
    SceneObject* obj = nullptr;
    // The pop follows each look at the front, so the object found leaves the queue too. From dead,
    // A, B this returns A and leaves B.
    for (; !obj && !queue.empty(); queue.pop_front()) obj = queue.front();
    return obj;
}

SceneObject* ObjectPooler::Make(std::string_view tag, AssetRef<Template> prefab, const Placement& placement) const {
    // The borrower's prefab takes precedence over the pool's own.
    if (!prefab) prefab = FetchPrefabInPools(tag);
    if (prefab) return prefab->Instantiate(placement);
    Log::Error("The pool \"{}\" is empty and has no prefab", tag);
    return nullptr;
}

}  // namespace quindle
