// The park's chores, done with the finger alone, for the `chore` command and the bot.
#pragma once

namespace quindle::drive {

// Whether an open toilet has a cubicle without paper.
bool ToiletNeedsPaper();
// Carries a roll to each cubicle that has none, and ends as the owner in front of the toilet.
void BringPaper();

bool FireIsBurning();
// Walks to the fire, puts it out with the truck and takes the free reward.
void PutOutFire();

}  // namespace quindle::drive
