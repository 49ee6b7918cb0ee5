// Damage made on purpose to a file of SQLite pages, for the tests of what survives it.
#pragma once

#include <random>
#include <span>
#include <string>

namespace quindle {

// The page size of every save the game writes.
constexpr int kSavePageSize = 4096;

// Flips `count` single bits, each at a random place in one of `pages` (numbered from 1).
void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance);

}  // namespace quindle
