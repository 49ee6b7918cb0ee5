/*
 * Fills gaps in the store without touching values already there, then flushes once after the whole
 * list. An empty list still causes the flush.
 */
#include "foundation/saved/prefs_initor.h"

#include "engine/storage/prefs.h"

namespace quindle {

REGISTER_COMPONENT(PrefsInitor);

void PrefsInitor::Describe(Fields& fields) {
    FIELDS(_arrPairs);
    SingletonMonoBase::Describe(fields);
}

void PrefsInitor::RestoreCache() {
    for (const PrefsPair& pair : _arrPairs) {
        if (!Prefs::HasKey(pair.key)) Prefs::SetString(pair.key, pair.value);
    }
    Prefs::Save();
}

}  // namespace quindle
