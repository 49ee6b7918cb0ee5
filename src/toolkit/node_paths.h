// Names what is on the screen, for tools and tests. A path is made of the names of a node and of the windows and
// items around it, as in "SETTLE/frmAward/txtMoney"; groups and unnamed nodes add nothing to it.
#pragma once

#include "toolkit/panel.h"

namespace quindle::ui {

struct NamedNode {
    std::string path;
    Node* node;
};

// The named nodes that are shown and not faded out, from back to front. One without a name goes by its item's.
std::vector<NamedNode> ListShownNodes(Panel& root);
// The topmost of those on the stage whose path ends in these whole names, or null.
Node* FindShownNode(std::string_view pathEnd);

}  // namespace quindle::ui
