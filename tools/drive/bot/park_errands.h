// What a keen player does in the park. The bot may read anything, but acts only through the finger.
#pragma once

namespace quindle::drive {

// Does the most pressing thing: buy, hire, upgrade, help out or collect. False when nothing is worth doing.
// Throws CommandError when something cuts the errand short.
bool RunParkErrand();
// Whether the tourists that are left are worth staying for.
bool IsParkBusy();
void TakeTheBus();

}  // namespace quindle::drive
