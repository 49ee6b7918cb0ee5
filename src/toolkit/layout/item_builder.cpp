/*
 * Turns the layout of a compiled item into a tree of nodes. Construct finds the layout and makes
 * the panel, whose ConstructFromLayout leads to Fill. Fill works in two passes over the children:
 * the first creates them and applies their plain properties, the second links them to controllers,
 * siblings and transitions. An item within an item goes through Construct again, so it is complete
 * inside before its parent changes it. OnConstruct runs when an item's own inside is ready,
 * OnPlaced when its parent has also set and linked it.
 */
#include "toolkit/layout/item_builder.h"

#include "toolkit/button.h"
#include "toolkit/stage.h"
#include "toolkit/text.h"

namespace quindle::ui {
namespace {

constexpr float kTextBoxHeight = 1.4f;
constexpr int kDeepestNesting = 32;

// The builder reads these itself; every other key is a property of the node.
bool IsStructure(std::string_view key) {
    static constexpr std::string_view kKeys[] = {"name", "kind", "item", "children", "controllers", "transitions",
                                                 "id",   "file", "bind", "show",     "play",        "follow"};
    // Keys with a page list, such as "color@state", are left for LinkLook.
    return std::ranges::count(kKeys, key) > 0 || key.find('@') != key.npos;
}

Node* MakePlain(std::string_view kind) {
    if (kind == "image") return New<Image>();
    if (kind == "shape") return New<Shape>();
    if (kind == "loader") return New<Loader>();
    if (kind == "text") return New<Text>();
    if (kind == "rich") return New<RichText>();
    if (kind == "group") return New<Group>();
    throw ContentError("a child cannot be a \"{}\"", kind);
}

Panel* MakePlainItem(std::string_view kind) {
    if (kind == "button") return New<Button>();
    if (kind == "label") return New<Label>();
    if (kind == "panel") return New<Panel>();
    throw ContentError("an item cannot be a \"{}\"", kind);
}

// Text takes the full width and 1.4 times its font size, so 28 units for a font of 20. Art takes
// its own size, and a graphic without art fills its parent.
Json DefaultSize(Node& node) {
    if (const Text* text = node.As<Text>()) return Json::Array({"100%", text->look().fontSize * kTextBoxHeight});
    const Graphic* graphic = node.As<Graphic>();
    if (!graphic || !graphic->artLook().art) return "fill";
    const Vec2 size = graphic->artLook().art->size;
    return Json::Array({size.x, size.y});
}

std::string PlaceOf(const Json& layout) {
    return layout.Has("name") ? layout["name"].AsString() : layout.Dump().substr(0, 48) + "...";
}

// Stops an item that contains itself.
struct NestingGuard {
    static inline int depth = 0;

    // If Require throws, the constructor has not finished and the destructor does not run, so the
    // count is raised only after the check.
    NestingGuard() {
        Require(depth < kDeepestNesting, "an item contains itself");
        ++depth;
    }
    ~NestingGuard() { --depth; }
};

}  // namespace

Panel* ItemBuilder::Build(const Package& package, std::string_view itemName, bool withClasses) {
    Panel* item = Construct(package, itemName, withClasses);
    Guarded("Setting up a widget", [item] { item->OnPlaced(); });
    return item;
}

Panel* ItemBuilder::Construct(const Package& package, std::string_view itemName, bool withClasses) {
    if (const size_t slash = itemName.find('/'); slash != itemName.npos) {
        // "common/Dialog" looks for "Dialog" in the package "common". The rest of the build then
        // uses that package for its own lookups.
        return Construct(*Package::Borrow(itemName.substr(0, slash)), itemName.substr(slash + 1), withClasses);
    }
    const Json* layout = package.items().Find(itemName);
    // An item missing from its package is sought in the shared one. The check of the name ends the
    // search there instead of repeating it forever.
    if (!layout && package.name() != Package::kShared) return Construct(Package::Shared(), itemName, withClasses);
    if (!layout) throw ContentError("no item \"{}\"", itemName);

    // Taken only once the layout is found, so that the detours through other packages do not count
    // as nesting. 32 items may lie within one another, and the next throws.
    const NestingGuard guard;
    Panel* item = withClasses ? ClassFactory::Create(package.UrlOf(itemName)) : nullptr;
    // No class was wanted or none is registered for the item, so the layout's kind decides.
    if (!item) item = MakePlainItem(layout->Get("kind", "panel"));
    // These must be set before ConstructFromLayout, because the builder takes its package from the
    // item and MakeChild hands on _withClasses.
    item->_itemName = itemName;
    item->_package = package.shared_from_this();
    item->_withClasses = withClasses;
    try {
        At(itemName, [&] { item->ConstructFromLayout(*layout); });
    } catch (const ContentError&) {
        // The qualified call skips any override of a derived class, whose OnConstruct has not run
        // yet. The error then goes on to the caller.
        item->Panel::Dispose();
        throw;
    }
    Guarded("Constructing a widget", [item] { item->OnConstruct(); });
    return item;
}

void ItemBuilder::Fill(Panel& item, const Json& layout) {
    ItemBuilder builder(item);
    // Read from the layout rather than the type, so it also holds for an item whose class the
    // factory made.
    if (layout.Get("kind", "") == "button") item._solid = item._sinks = true;
    const Json& size = layout["size"];
    Require(!size.IsNull(), "an item needs a size");
    // The size comes before the children, since those without one of their own may measure
    // themselves against the item.
    builder.Apply(item, "size",
                  size == Json("screen") ? Json::Array({Stage::kDesignSize.x, Stage::kDesignSize.y}) : size);
    // The controllers must exist before any link, because LinkLook and LinkVisibility look them up
    // by name.
    if (const Json* controllers = layout.Find("controllers")) {
        for (const auto& [name, pages] : controllers->members()) {
            item._controllers.push_back(std::make_unique<Controller>(name, pages.AsInt()));
        }
    }
    builder.AddChildren(item, layout);
    builder.ApplyPlain(item, layout);
    // A group's children were recorded before the group itself, so they are linked first. The
    // item's own links come after all of them.
    for (const auto& built : builder._built) {
        At(PlaceOf(*built.second), [&] { builder.Link(*built.first, *built.second); });
    }
    builder.Link(item, layout);
    if (const Json* transitions = layout.Find("transitions")) {
        for (const Json::Member& each : transitions->members()) {
            At(each.key,
               [&] { item._transitions.push_back(std::make_unique<Transition>(each.key, each.value, item, item)); });
        }
    }
}

void ItemBuilder::AddChildren(Panel& parent, const Json& layout) {
    if (!layout.Has("children")) return;
    for (const Json& child : layout["children"].items()) At(PlaceOf(child), [&] { AddChild(parent, child); });
}

void ItemBuilder::AddChild(Panel& parent, const Json& layout) {
    Node* child = MakeChild(layout);
    child->name = layout.Get("name", "");
    parent.AddChild(child);
    child->ApplyAnchor(Vec2(0.5f));

    // A group's children measure themselves against it, whereas art and text only know their size at the end.
    const bool isInstance = layout.Has("item");
    if (layout.Has("size") || child->_isGroup) Apply(*child, "size", layout.Has("size") ? layout["size"] : "fill");
    if (child->_isGroup) AddChildren(static_cast<Panel&>(*child), layout);
    ApplyPlain(*child, layout);
    // Waits for the plain properties, since these set the art and the font size that DefaultSize
    // reads. An instance already got a size from its own item.
    if (!layout.Has("size") && !isInstance) child->ApplySize(DefaultSize(*child));
    // Keeps a pointer into the layout, which lies in the package and outlives the builder.
    _built.emplace_back(child, &layout);
}

Node* ItemBuilder::MakeChild(const Json& layout) {
    if (layout.Has("item")) {
        Require(!layout.Has("children"), "an instance cannot have children; extend its item instead");
        // Construct rather than Build, so that OnPlaced waits until Link has dealt with the
        // properties this layout gives to the instance.
        return Construct(_package, layout["item"].AsString(), _item._withClasses);
    }
    Node* child = MakePlain(layout["kind"].AsString());
    // Lets SetArt find art by name later in the package of the surrounding item.
    if (Graphic* graphic = child->As<Graphic>()) graphic->_package = _item._package;
    if (Text* text = child->As<Text>()) text->_package = _item._package;
    return child;
}

void ItemBuilder::Apply(Node& node, std::string_view key, const Json& value) const {
    // A node answers false for a key that it does not know, which here becomes an error, so a
    // misspelt property cannot pass unnoticed.
    if (!At(key, [&] { return node.Apply(key, value, _package); })) throw ContentError("it has no \"{}\"", key);
}

void ItemBuilder::ApplyPlain(Node& node, const Json& layout) const {
    for (const auto& [key, value] : layout.members()) {
        if (key != "size" && !IsStructure(key)) Apply(node, key, value);
    }
}

void ItemBuilder::Link(Node& node, const Json& layout) {
    for (const auto& [key, value] : layout.members()) {
        if (key.find('@') != key.npos) {
            LinkLook(node, key, value);
        } else if (key == "show") {
            LinkVisibility(node, value.AsString());
        } else if (key == "follow") {
            Node* sibling = _item.GetChild(value.AsString());
            // GetChild may find a node under another parent, whose positions are not comparable
            // with this one's.
            Require(sibling && sibling->parent() == node.parent(), "it can only follow a sibling");
            node.FollowCenter(sibling);
        }
    }
    // An entrance has no name and belongs to the item, though it is written in a child and acts on
    // that node.
    if (layout.Has("play")) _item._transitions.push_back(std::make_unique<Transition>("", layout["play"], _item, node));
    if (layout.Has("item")) Guarded("Setting up a widget", [&node] { static_cast<Panel&>(node).OnPlaced(); });
}

void ItemBuilder::LinkLook(Node& node, std::string_view key, const Json& pages) {
    const size_t at = key.find('@');
    Controller* controller = _item.GetController(key.substr(at + 1));
    if (!controller) throw ContentError("no controller \"{}\"", key.substr(at + 1));
    Require(pages.IsArray() && pages.size() > 0, "expected a list with a value for each page");

    // The key and the list lie in the package, which the item keeps.
    const auto show = [builder = ItemBuilder(_item), &node, &pages, controller, property = key.substr(0, at)] {
        // Pages beyond the end of the list use its last value: with two values, pages 1, 2 and 3
        // all show the second. A null leaves the property as the page before it had it.
        const Json& value = pages[std::min<size_t>(controller->page(), pages.size() - 1)];
        if (!value.IsNull()) builder.Apply(node, property, value);
    };
    controller->onChanged.Add(&node, show);
    // The first call shows the current page at once, as the event only reports later changes. Here
    // an error still reaches the caller of Build.
    show();
}

void ItemBuilder::LinkVisibility(Node& node, std::string_view text) {
    const PageCondition condition(text, _item);
    // The action keeps its own copy of the condition, since the local one ends with this function.
    const Action show(&node, [&node, condition] { node._onPage = condition.Holds(); });
    condition.Watch(show);
    show();
}

}  // namespace quindle::ui
