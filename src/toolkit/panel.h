// Nodes that hold other nodes. A Panel is usually an instance of a package's item, with that item's controllers and
// transitions; a Group only gathers some children of one.
//
// An item is built in this order: its children, OnConstruct, the overrides of the layout that places it, OnPlaced.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/controller.h"
#include "toolkit/node.h"
#include "toolkit/transition.h"

namespace quindle::ui {

class Scroller;

class Panel : public Node {
public:
    Panel();
    ~Panel() override;
    void Dispose() override;

    // From back to front.
    const std::vector<Node*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    // A child that has a parent leaves it first. The index is clamped.
    void AddChild(Node* child) { AddChildAt(child, childCount()); }
    void AddChildAt(Node* child, int index);
    void RemoveChild(Node* child);
    void DisposeChildren();
    void SetChildIndex(Node* child, int index);
    // Takes the same children in another order.
    void SetChildOrder(std::vector<Node*> children);

    // These give null when there is none. GetChild looks inside groups, but not inside other items.
    Node* GetChild(std::string_view name) const;
    template <class T>
    T* GetChild(std::string_view name) const {
        return dynamic_cast<T*>(GetChild(name));
    }
    Controller* GetController(std::string_view name) const;
    Transition* GetTransition(std::string_view name) const;
    Scroller* scroller() const { return _scroller.get(); }

    // Empty for a panel that is no item.
    const std::string& itemName() const { return _itemName; }
    // The corner radius, when it draws nothing outside its own box.
    std::optional<float> clip() const { return _clip; }
    // A child that is cut out of the children behind it. Touches pass through it too.
    Node* hole() const { return _hole; }
    // In the world: drawn over the models instead of among them.
    bool onTop() const { return _onTop; }
    // From the children's coordinates to the local ones; they differ while it is scrolled.
    Vec2 contentShift() const;
    // Puts the children in their places before they are drawn or touched.
    virtual void Arrange() {}

    Node* HitTest(Vec2 point) override;
    bool Apply(std::string_view key, const Json& value, const Package& package) override;
    void Paint(Painter& painter) override;

    // For the frame loop: calls OnUpdate of every panel on stage.
    static void UpdateAll();

protected:
    // Builds the children from the item's description. A generated binding then fills its fields.
    virtual void ConstructFromLayout(const Json& layout);
    // A widget's set-up: its children and fields are there, but it has no parent yet.
    virtual void OnConstruct() {}
    // The layout that places it has set its pages and other overrides.
    virtual void OnPlaced() {}
    // Every frame while it is on stage, visible or not.
    virtual void OnUpdate() {}

    void OnResized(Vec2 change) override;
    void SetOnStage(bool onStage) override;

private:
    friend class ItemBuilder;
    friend class Node;

    void SortChildren();

    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Controller>> _controllers;
    std::vector<std::unique_ptr<Transition>> _transitions;
    std::unique_ptr<Scroller> _scroller;
    // Keeps the layout that controllers point into, even when the package is unloaded.
    std::shared_ptr<const Package> _package;
    std::string _itemName;
    std::optional<float> _clip;
    Ref<Node> _hole;
    bool _onTop = false;
    bool _withClasses = true;
    bool _updating = false;
};

// With "row" or "column" in its layout it packs its shown children about its centre.
class Group : public Panel {
public:
    Group() { _isGroup = true; }

    void Arrange() override;
    bool Apply(std::string_view key, const Json& value, const Package& package) override;

private:
    void FitTexts(const std::vector<Node*>& packed);

    std::optional<int> _axis;
    float _gap = 0;
    // Where the packed children lie along the axis: 0 at its start, 1 at its end.
    float _pack = 0.5f;
};

}  // namespace quindle::ui
