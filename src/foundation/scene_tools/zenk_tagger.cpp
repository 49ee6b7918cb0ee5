/*
 * Writes the tag only in OnWake, so changing zenkTag later leaves the object's tag alone.
 */
#include "foundation/scene_tools/zenk_tagger.h"

namespace quindle {

REGISTER_COMPONENT(ZenkTagger);

void ZenkTagger::OnWake() {
    if (!zenkTag.empty()) object()->tag = zenkTag;
}

}  // namespace quindle
