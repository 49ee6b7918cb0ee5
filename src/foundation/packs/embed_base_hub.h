// The hub of what both modes share: the people and the road material of "base_mats", and the effects of "base_mzc".
#pragma once

#include "engine/core/color.h"
#include "foundation/packs/embedded_ab_base.h"

namespace quindle {

class Material;

class EmbedBaseHub : public EmbeddedABBase<EmbedBaseHub> {
public:
    static constexpr const char* NAME_PACK = "base_mats";
    static constexpr const char* MUSIC_PACK = "base_mzc";

    void LoadBase(Action OnComplete);
    // Fills SoundCache in the background.
    void LoadMusic();

    void ChangeRoadColor(const Color& color);
    // These two are null while "base_mats" is not loaded. Marks count from 1; one beyond the range is the last look.
    AssetRef<Template> RdmCharInCache() const;
    AssetRef<Template> VIPCharInCache(int markVip) const;
    // Goes round one shuffled order, so no look comes again until all have appeared.
    int RdmVipCharMark();

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnMusicPackReady();

    // The first and last asset of each kind of person.
    Vec2i _rangeCharIdx;
    Vec2i _rangeVipCharIdx;
    AssetRef<Material> _matRoadShared;
    std::vector<int> _lstVipMarks;
    size_t _idxCurVip = 0;
};

}  // namespace quindle
