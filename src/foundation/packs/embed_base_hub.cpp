/*
 * Loads the two shared packs and hands out what is in them. LoadBase brings the people and the
 * road material, which the other getters then take from the cache by asset number; LoadMusic
 * silently brings the effects and copies them into SoundCache. The two ranges come from the
 * scene's fields, and the index sums below rely on Validate having accepted them.
 */
#include "foundation/packs/embed_base_hub.h"

#include <numeric>

#include "engine/render/material.h"
#include "foundation/base/list_extensions.h"
#include "foundation/sound/sound_cache.h"

namespace quindle {
namespace {

// Which asset of the music pack each effect is.
const std::pair<int, SoundCache::Clip*> kEffects[] = {
    {0, &SoundCache::moneyFly},    {1, &SoundCache::unlocked},
    {2, &SoundCache::carExplode},  {3, &SoundCache::carHit},
    {4, &SoundCache::win},         {5, &SoundCache::moneyIn},
    {5, &SoundCache::colaInOut},   {6, &SoundCache::moneyOut},
    {7, &SoundCache::cutTicket},   {8, &SoundCache::busEngineStart},
    {9, &SoundCache::iapOpen},     {10, &SoundCache::balloonPumpPush},
    {11, &SoundCache::hatOpenBox}, {11, &SoundCache::balloonMakeOne},
    {12, &SoundCache::hatSlider},  {13, &SoundCache::toiletFlush},
    {14, &SoundCache::helicopter}, {15, &SoundCache::fireExtinguish},
};

}  // namespace

REGISTER_COMPONENT(EmbedBaseHub);

void EmbedBaseHub::Describe(Fields& fields) {
    // The base describes _arrAssetHub, so leaving this call out would lose the list of packs.
    EmbeddedABBase::Describe(fields);
    FIELDS(_rangeCharIdx, _rangeVipCharIdx);
}

void EmbedBaseHub::Validate() const {
    for (const Vec2i& range : {_rangeCharIdx, _rangeVipCharIdx}) {
        // Both ends count, so a range with x equal to y holds one person and no range is empty.
        Require(0 <= range.x && range.x <= range.y, "a range of people is its first and its last asset");
    }
}

void EmbedBaseHub::LoadBase(Action OnComplete) {
    LoadPack(NAME_PACK, std::move(OnComplete));
}

void EmbedBaseHub::LoadMusic() {
    LoadPack(MUSIC_PACK, {this, &EmbedBaseHub::OnMusicPackReady}, true);
}

void EmbedBaseHub::OnMusicPackReady() {
    for (const auto& [index, effect] : kEffects) {
        // The lambda copies the pointer, as a cached clip arrives a frame later, after this loop
        // has ended. Indexes 5 and 11 each fill two clips. If the pack is not cached, the clips
        // are set to null at once.
        FetchAssetInCacheAsync<SoundClip>(MUSIC_PACK, index, {this, [effect](const auto& clip) { *effect = clip; }});
    }
}

void EmbedBaseHub::ChangeRoadColor(const Color& color) {
    // The material is kept after the first successful fetch. While the pack is not loaded, the
    // call changes nothing and the next one tries again.
    if (!_matRoadShared) _matRoadShared = FetchAssetInCache<Material>(NAME_PACK, "0");
    if (_matRoadShared) _matRoadShared->SetColor(color);
}

AssetRef<Template> EmbedBaseHub::RdmCharInCache() const {
    // The range names its last asset, so the upper bound passed is one beyond it.
    return FetchAssetInCache<Template>(NAME_PACK, std::to_string(Random::Range(_rangeCharIdx.x, _rangeCharIdx.y + 1)));
}

AssetRef<Template> EmbedBaseHub::VIPCharInCache(int markVip) const {
    // Clamped first, as a saved mark may be as large as an int goes.
    const int mark = std::clamp(markVip, 1, _rangeVipCharIdx.y - _rangeVipCharIdx.x + 1);
    // With a range of 20 to 24, mark 3 gives asset 22; mark 9 is clamped to 5 and gives 24, and
    // mark 0 gives 20.
    const int index = _rangeVipCharIdx.x + mark - 1;
    return FetchAssetInCache<Template>(NAME_PACK, std::to_string(index));
}

// The first call shuffles the marks and returns the first; later calls step on and wrap round the
// same order. Five looks may give 3, 1, 5, 2, 4 and then 3 again. The result is a mark for
// VIPCharInCache, not an asset index.
int EmbedBaseHub::RdmVipCharMark() {
    if (_lstVipMarks.empty()) {
        const int _cntVipTotal = _rangeVipCharIdx.y - _rangeVipCharIdx.x + 1;
        _lstVipMarks.resize(_cntVipTotal);
        std::iota(_lstVipMarks.begin(), _lstVipMarks.end(), 1);
        Shuffle(_lstVipMarks);
    } else {
        _idxCurVip = (_idxCurVip + 1) % _lstVipMarks.size();
    }
    return _lstVipMarks[_idxCurVip];
}

}  // namespace quindle
