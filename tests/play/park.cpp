/*
 * Prepares saves for the park and drives the avatar through it. The Save functions and
 * SkipTutorial write preferences that the game is to find at launch, so they belong before Enter,
 * which boots. Visit and CountActive then act on the running park.
 */
#include "play/park.h"

namespace quindle::park {

void SaveOpenSlots(Game& game, const std::vector<int>& slots, const std::vector<std::string>& piles) {
    constexpr int kLastRegionSlot = 8;
    Json records = Json::Array();
    int regions = 1;
    for (const int slot : slots) {
        records.Push(Json::Record({{"numSlot", slot}, {"lv", 1}, {"utcUnlocked", "1"}}));
        // Bit 0 is set from the start and slot n adds bit n + 1: slots 1 and 2 give 1 + 4 + 8 =
        // 13, while slot 101 adds none.
        if (slot <= kLastRegionSlot) regions |= 1 << (slot + 1);
    }
    game.Set("rides_inst", Json::Record({{"allRides", records}, {"moneyStrInHub", ToJson(piles)}}).Dump());
    game.Set("island_region_unlocked", regions);
}

void SaveTourists(Game& game, int count, int markToured) {
    const Json::Items tourists(count, Json::Record({{"markToured", markToured}}));
    game.Set("tourist_data", Json::Record({{"lstTouristData", Json::Array(tourists)}}).Dump());
}

void SkipTutorial(Game& game) {
    game.Set("guide_mark", std::string(kTutorialSteps, '1'));
}

Json Enter(Game& game) {
    game.Boot();
    game.Do("arrive");
    return game.Wait(1);
}

Json Visit(Game& game, std::string_view place, float seconds) {
    game.Do("walk {}", place);
    return game.Wait(seconds);
}

int CountActive(Game& game, std::string_view componentClass) {
    const auto isActive = [](const Json& object) { return object["active"].AsBool(); };
    return static_cast<int>(std::ranges::count_if(game.Find(componentClass), isActive));
}

}  // namespace quindle::park
