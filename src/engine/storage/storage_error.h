#pragma once

#include <stdexcept>

namespace quindle {

// The game cannot start on this data folder. what() is one sentence meant for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quindle
