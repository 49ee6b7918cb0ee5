// Makes the nodes of a cooked item and ties their looks to its controllers. Its functions throw ContentError.
#pragma once

#include "toolkit/package.h"

namespace quindle::ui {

class ItemBuilder {
public:
    // Without classes the item and all inside it are plain panels, buttons and labels, and no game code runs.
    static Panel* Build(const Package& package, std::string_view itemName, bool withClasses = true);
    // For Panel::ConstructFromLayout.
    static void Fill(Panel& item, const Json& layout);

private:
    explicit ItemBuilder(Panel& item) : _item(item), _package(*item._package) {}

    static Panel* Construct(const Package& package, std::string_view itemName, bool withClasses);
    void AddChildren(Panel& parent, const Json& layout);
    void AddChild(Panel& parent, const Json& layout);
    Node* MakeChild(const Json& layout);
    void Apply(Node& node, std::string_view key, const Json& value) const;
    void ApplyPlain(Node& node, const Json& layout) const;
    void Link(Node& node, const Json& layout);
    void LinkLook(Node& node, std::string_view key, const Json& pages);
    void LinkVisibility(Node& node, std::string_view condition);

    Panel& _item;
    const Package& _package;
    // Links wait until every child that they may name exists.
    std::vector<std::pair<Node*, const Json*>> _built;
};

}  // namespace quindle::ui
