// Pops small icons above points of the world, in the bus run and in the park. They come from its own pooler and are
// reused in turn, so a new one may take over the oldest of its kind.
#pragma once

#include <vector>

#include "foundation/base/singleton.h"

namespace quindle {

class ObjectPooler;

class EmojiPlayer : public SingletonMonoBase<EmojiPlayer> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    // The holder may be null.
    void PlaySad(SceneObject* holder, Vec3 pos);
    void PlayGood(SceneObject* holder, Vec3 pos);
    void PlayHeal(Vec3 pos);
    void PlayUnlock(Vec3 pos);
    void PlayStaffUnlock(Vec3 pos);
    void PlayOpenBox(Vec3 pos);
    void PlayFood(Vec3 pos);
    // The icon rides along on the holder.
    void PlayEmojiInBus(Vec3 pos, SceneObject* holder);
    // These two show nothing for a point off the screen.
    void PlayJoyRdmInScreen(Vec3 pos);
    void PlaySadRdmInScreen(Vec3 pos);

    // For a new run.
    void Reset();
    // Takes the icons off a bus that is about to be destroyed.
    void OnBusDestory();

private:
    SceneObject* Spawn(std::string_view key, Vec3 pos);
    void GrowAndRise(std::string_view key, SceneObject* holder, Vec3 pos, float scale);

    Ref<ObjectPooler> _poolEmoji;
    std::vector<Ref<SceneObject>> _lstEmojiInBus;
    int _idxUnlikeLoop = 0;
};

}  // namespace quindle
