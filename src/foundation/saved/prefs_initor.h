// Seeds missing preferences with texts from scene data. No scene carries one at present.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

struct PrefsPair {
    std::string key;
    std::string value;

    void Describe(Fields& fields) { FIELDS(key, value); }
};

class PrefsInitor : public SingletonMonoBase<PrefsInitor> {
public:
    void RestoreCache();

    void Describe(Fields& fields) override;

private:
    std::vector<PrefsPair> _arrPairs;
};

}  // namespace quindle
