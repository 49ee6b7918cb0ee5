// Keeps hidden objects by tag, to be borrowed and given back in place of being made and destroyed. The scene's main
// pooler is ObjectPooler::inst(). Asking for a tag without a pool logs an error and gives null.
#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "foundation/base/singleton.h"
#include "foundation/pools/object_pooler_tags.h"

namespace quindle {

// For a component on a pooled object's root that wants to know when it leaves and rejoins the pool.
class IReuseableObject {
public:
    // After the object was made active.
    virtual void Activate() = 0;
    // Before it is made inactive.
    virtual void Deactivate() = 0;

protected:
    ~IReuseableObject() = default;
};

class ObjectPooler : public SingletonMonoBase<ObjectPooler> {
public:
    struct Pool {
        std::string tag;
        AssetRef<Template> prefab;
        // How many objects are made in advance.
        int size = 0;

        void Describe(Fields& fields) { FIELDS(tag, prefab, size); }
    };

    // Restarts the pool's oldest object, even if it is still on show. The object stays the pool's.
    SceneObject* SpawnFromPool(std::string_view tag);

    // A waiting object with its local transform reset, or a new one when none waits. It is the borrower's until it
    // is put back, once.
    SceneObject* PopFromPool(std::string_view tag, const AssetRef<Template>& prefab = nullptr);
    SceneObject* PopFromPool(std::string_view tag, Vec3 position, Quat rotation);
    // Never makes an object, and has no complaint about an unknown tag.
    SceneObject* TryPopFromPool(std::string_view tag);
    void PutBack2Pool(std::string_view tag, SceneObject* obj);

    AssetRef<Template> FetchPrefabInPools(std::string_view tag) const;
    // For checks of content. Throws ContentError.
    void RequirePool(std::string_view tag) const;
    bool isPrivate() const { return _isPrivate; }
    // Replaces the waiting objects that were destroyed and fills every pool to its size.
    void Rebirth();

    static void ActiveObj(SceneObject* obj);
    static void DeactivateObj(SceneObject* obj);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;

    std::vector<Pool> pools;

private:
    using Queue = std::deque<Ref<SceneObject>>;

    Queue* RequireQueue(std::string_view tag);
    // The first waiting object that still lives, or null.
    static SceneObject* TakeFront(Queue& queue);
    SceneObject* Make(std::string_view tag, AssetRef<Template> prefab, const Placement& placement) const;

    // A pooler that serves one owner, such as the emoji player's, must not become inst().
    bool _isPrivate = false;
    std::map<std::string, Queue, std::less<>> _dictPools;
};

}  // namespace quindle
