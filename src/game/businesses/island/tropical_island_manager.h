// Says where the avatar may walk: on free land and in the regions that are bought.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class RegionQuerySystem;

class TropicalIslandManager : public SingletonMonoBase<TropicalIslandManager> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override { Require(_regionQuerySystem, "it needs the region look-up"); }

    bool IsPosLocked(Vec3 position) const;

private:
    Ref<RegionQuerySystem> _regionQuerySystem;
};

}  // namespace quindle
