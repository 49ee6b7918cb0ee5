// Restocking the stores by hand with the finger, for the `restock` command and the bot.
#pragma once

#include <optional>

#include "game/state/park_ids.h"

namespace quindle::drive {

// An open store that has nothing to sell.
std::optional<RidesId> FindEmptyStore();

// Walks to the empty store's restock post, plays its game once and declines the offer that follows, or leaves it
// open. Throws CommandError when that cannot be done, with the store's game left again.
void RestockByHand(RidesId store, bool declinesTheOffer = true);

}  // namespace quindle::drive
