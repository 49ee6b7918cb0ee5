// What the generated binding classes and the widgets that derive from them are made of (docs/ui.md).
#pragma once

#include "engine/core/frame_loop.h"
#include "toolkit/button.h"
#include "toolkit/package.h"
#include "toolkit/text.h"

// Makes a class that derives from a binding class the one that its item is built as. It goes in the class's source.
#define REGISTER_WIDGET(Class) AT_STARTUP(::quindle::ui::ClassFactory::RegisterWidget<Class>())

namespace quindle::ui {

[[noreturn]] void ThrowMissingWidget(const std::type_info& widget);
void ReportWrongKind(const Panel& item, const Node& child, const std::type_info& wanted);

// A bound child whose class is hand-written. It works as a pointer wherever that class's header is included.
template <class Widget>
class Bound {
public:
    Bound(Panel* panel = nullptr) : _panel(panel) {}

    Panel* panel() const { return _panel; }
    Widget* get() const { return dynamic_cast<Widget*>(_panel); }
    operator Widget*() const { return get(); }
    Widget* operator->() const {
        Widget* widget = get();
        if (!widget) ThrowMissingWidget(typeid(Widget));
        return widget;
    }
    explicit operator bool() const { return _panel != nullptr; }

private:
    Panel* _panel;
};

// Null for a child that the item lacks; one of another kind is also an error of the package.
template <class T>
T* BindChild(const Panel& item, std::string_view name) {
    Node* child = item.GetChild(name);
    T* bound = dynamic_cast<T*>(child);
    if (child && !bound) ReportWrongKind(item, *child, typeid(T));
    return bound;
}

// Builds an item as that class; null, leaving nothing behind, when it is built as another.
template <class T>
T* CreateAs(std::string_view packageName, std::string_view itemName) {
    Panel* built = Package::CreateObject(packageName, itemName);
    T* wanted = dynamic_cast<T*>(built);
    if (built && !wanted) built->Dispose();
    return wanted;
}

}  // namespace quindle::ui
