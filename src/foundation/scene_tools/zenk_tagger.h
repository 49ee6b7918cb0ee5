#pragma once

#include "engine/scene/component.h"
#include "foundation/base/tags_and_layers.h"

namespace quindle {

// Gives its object a tag as it wakes; an empty one leaves the object's own. Subclasses call both base steps.
class ZenkTagger : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(zenkTag); }
    void OnWake() override;

    std::string zenkTag;
};

}  // namespace quindle
