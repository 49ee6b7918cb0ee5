// A part of a player's vehicle that reacts to its crash.
#pragma once

namespace quindle {

class IVictim {
public:
    virtual ~IVictim() = default;

    virtual void OnCrashed() = 0;
    virtual void Recover() = 0;
};

}  // namespace quindle
