// Damage made on purpose to a file of SQLite pages or to a zip, for the tests of what survives it.
#pragma once

#include <random>
#include <span>
#include <string>

namespace quindle {

// The page size of every save the game writes.
constexpr int kSavePageSize = 4096;

// Flips `count` single bits, each at a random place in one of `pages` (numbered from 1).
void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance);

// Flips one bit of the file's name in the zip's directory and in the file's own header, alike, so that the zip is
// whole but holds a file of another name. Throws when it holds no file of that name.
void FlipNameBit(std::string& zip, std::string_view name);

}  // namespace quindle
