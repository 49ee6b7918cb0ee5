// What the play tests of the park share: prepared saves, the way in, and the places of the first ride.
#pragma once

#include "play/game.h"

namespace quindle::park {

// Arguments of `walk`.
inline constexpr const char* kRegionPad = "0 4";
inline constexpr const char* kGatePad = "0 8.5";
inline constexpr const char* kFirstRidePad = "-11 21.5";
inline constexpr const char* kFirstRidePost = "-9.25 21.7";
inline constexpr const char* kFirstRidePile = "-6.4 21.8";
inline constexpr const char* kBusStop = "6 -4.8";

inline constexpr int kTutorialSteps = 66;

// These three come before the first step. Slots 1 to 8 bring their regions; piles are amounts by MoneyHubID.
void SaveOpenSlots(Game& game, const std::vector<int>& slots, const std::vector<std::string>& piles = {});
void SaveTourists(Game& game, int count, int markToured = 1);
void SkipTutorial(Game& game);

// Boots and enters the park as if the waiting level had been won.
Json Enter(Game& game);
// Walks there and stands for a while.
Json Visit(Game& game, std::string_view place, float seconds = 3);
int CountActive(Game& game, std::string_view componentClass);

}  // namespace quindle::park
