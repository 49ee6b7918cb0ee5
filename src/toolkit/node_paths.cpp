/*
 * Walks the tree of shown nodes, carrying the path so far as a prefix, and lists each named node
 * before what lies inside it; FindShownNode searches that list for the whole stage.
 */
#include "toolkit/node_paths.h"

#include "toolkit/stage.h"

namespace quindle::ui {
namespace {

std::string NameOf(Node& node) {
    if (!node.name.empty() || !node.As<Panel>()) return node.name;
    const Window* window = node.parent()->As<Window>();
    // A nameless content pane gets an empty name, so it adds no part of its own below its window.
    return window && window->contentPane() == &node ? "" : node.As<Panel>()->itemName();
}

void ListChildren(Panel& panel, const std::string& prefix, std::vector<NamedNode>& listed) {
    panel.Arrange();
    for (Node* child : panel.children()) {
        if (!child->isShown() || child->alpha() <= 0) continue;
        const std::string name = NameOf(*child);
        if (!name.empty()) listed.push_back({prefix + name, child});
        if (Panel* inner = child->As<Panel>()) {
            ListChildren(*inner, name.empty() || child->As<Group>() ? prefix : prefix + name + "/", listed);
        }
    }
}

}  // namespace

std::vector<NamedNode> ListShownNodes(Panel& root) {
    std::vector<NamedNode> listed;
    ListChildren(root, "", listed);
    return listed;
}

Node* FindShownNode(std::string_view pathEnd) {
    Node* topmost = nullptr;
    const std::string wanted = std::string("/").append(pathEnd);
    for (const auto& [path, node] : ListShownNodes(*Stage::inst())) {
        // With a slash before both, "txtMoney" matches "frmAward/txtMoney" but not
        // "frmAward/oldtxtMoney". Later entries lie further to the front, so the last match wins.
        if (("/" + path).ends_with(wanted)) topmost = node;
    }
    return topmost;
}

}  // namespace quindle::ui
