/*
 * Tries out compiled items and gathers the strings in their layouts. CheckItem builds the real
 * nodes with ItemBuilder, but without classes, then compares them with the names in "bind" and
 * turns the pages, so mistakes that show only on a later page come up too. TextsOf and ModelsOf
 * build nothing and walk the layouts through Collect.
 */
#include "toolkit/layout/package_checker.h"

#include "toolkit/button.h"
#include "toolkit/layout/item_builder.h"
#include "toolkit/text.h"

namespace quindle::ui {
namespace {

bool IsOfKind(Node& node, std::string_view kind) {
    if (kind == "text") return node.As<Text>();
    if (kind == "rich") return node.As<RichText>();
    if (kind == "image") return node.As<Image>();
    if (kind == "loader") return node.As<Loader>();
    if (kind == "shape") return node.As<Shape>();
    if (kind == "group") return node.As<Group>();
    if (kind == "panel") return node.As<Panel>();
    if (kind == "button") return node.As<Button>();
    if (kind == "label") return node.As<Label>();
    // Any other kind is the name of an item, so the child must be an instance of just that one.
    return node.As<Panel>() && node.As<Panel>()->itemName() == kind;
}

bool HasBound(const Panel& item, std::string_view name, std::string_view kind) {
    if (kind == "controller") return item.GetController(name);
    if (kind == "transition") return item.GetTransition(name);
    Node* child = item.GetChild(name);
    return child && IsOfKind(*child, kind);
}

// A look that fails is only logged, since that happens inside the controller's event.
void TurnEveryPage(Controller& controller) {
    // Errors are counted from here on, so that those logged earlier are not blamed on this
    // controller.
    const int errors = Log::ErrorCount();
    for (int page = 0; page < controller.pageCount(); ++page) {
        controller.SetPage(page);
        if (Log::ErrorCount() > errors) throw ContentError("page {} of {} is wrong", page, controller.name());
    }
}

bool HasWords(std::string_view text) {
    int brackets = 0;
    for (const unsigned char letter : text) {
        // A letter counts only outside braces and brackets, and a lone "x" is taken for a sign:
        // "x{count}" and "[b]5[/b]" have no words, while "{count} left" has.
        brackets += (letter == '{' || letter == '[') - (letter == '}' || letter == ']');
        if (brackets == 0 && std::isalpha(letter) && letter != 'x') return true;
    }
    return false;
}

// The texts that a layout and its children give to any of the properties, on any page.
void Collect(const Json& layout, std::initializer_list<std::string_view> properties, std::set<std::string>& found) {
    // A layout that sets "translate" to false is skipped with all its children.
    if (!layout.Get("translate", true)) return;
    for (const auto& [key, value] : layout.members()) {
        if (key == "children") {
            for (const Json& child : value.items()) Collect(child, properties, found);
        }
        const std::string path = key.substr(0, key.find('@'));
        // Both the page suffix and the path are cut off, so "title.text@state" counts as "text".
        // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole key.
        if (std::ranges::count(properties, path.substr(path.rfind('.') + 1)) == 0) continue;
        // A list holds a value for each page; a single value is treated as a list of one. Null
        // pages drop out at the check for a string.
        for (const Json& text : value.IsArray() ? value.items() : Json::Items{value}) {
            if (text.IsString() && HasWords(text.AsString())) found.insert(text.AsString());
        }
    }
}

}  // namespace

void CheckItem(const Package& package, std::string_view itemName) {
    const Json& layout = package.items()[itemName];
    // The deleter disposes of the item on every way out, also when a check throws.
    const std::unique_ptr<Panel, decltype([](Panel* panel) { panel->Dispose(); })> item(
        ItemBuilder::Build(package, itemName, false));
    At(itemName, [&] {
        if (const Json* bound = layout.Find("bind")) {
            for (const auto& [name, kind] : bound->members()) {
                if (HasBound(*item, name, kind.AsString())) continue;
                throw ContentError("the code needs a {} named \"{}\"", kind.AsString(), name);
            }
        }
        if (const Json* controllers = layout.Find("controllers")) {
            for (const auto& each : controllers->members()) TurnEveryPage(*item->GetController(each.key));
        }
    });
}

std::set<std::string> TextsOf(const Package& package) {
    std::set<std::string> texts;
    for (const auto& item : package.items().members()) Collect(item.value, {"text", "rich", "title"}, texts);
    return texts;
}

std::set<std::string> ModelsOf(const Package& package) {
    std::set<std::string> models;
    for (const auto& item : package.items().members()) Collect(item.value, {"model"}, models);
    return models;
}

}  // namespace quindle::ui
