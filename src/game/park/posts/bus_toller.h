// The toll gate at the end of every level. A passenger who reaches it becomes a tourist.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class BusToller : public Component {
public:
    // How many passengers the first two levels hope for, less those who have come.
    static inline int minPassengerCnt = 0;
    static void ValidateMinCnt(int lv);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace quindle
