// A cooked folder of content/ui: items and art by name. Whatever was built from a package keeps it alive, so
// unloading one only stops new things being made from it.
#pragma once

#include <map>
#include <memory>

#include "toolkit/panel.h"

namespace quindle::ui {

struct Art {
    // Unique across packages.
    std::string key;
    std::string svg;
    Vec2 size;
};

class Package : public std::enable_shared_from_this<Package> {
public:
    // Every package sees the art, items and colours of this one.
    static constexpr std::string_view kShared = "Shared";

    // Loads a resource such as "UI/Game", or cooked bytes. A failure is logged and gives false.
    static bool Add(std::string_view resourcePath);
    static bool AddFromBytes(std::string_view bytes);
    static void Remove(std::string_view name);
    // Null when it is not loaded.
    static std::shared_ptr<const Package> Find(std::string_view name);
    // The same, but one that is not loaded is read for the caller alone. Throws ContentError.
    static std::shared_ptr<const Package> Borrow(std::string_view name);
    static const Package& Shared();

    // These give null, with a warning, when the package is not loaded or has no such item. A URL is "ui://" with the
    // package's and the item's id, or "ui://Package/Item".
    static Panel* CreateObject(std::string_view packageName, std::string_view itemName);
    static Panel* CreateObjectFromUrl(std::string_view url);

    explicit Package(Json cooked);

    const std::string& name() const { return _cooked["name"].AsString(); }
    const Json& items() const { return _cooked["items"]; }
    std::string UrlOf(std::string_view itemName) const;
    // Null when neither it nor the shared package has it. "Package/name" looks in another.
    std::shared_ptr<const Art> FindArt(std::string_view name) const;
    const auto& art() const { return _art; }
    // A colour of the shared look by its name, or anything that Color reads. Throws ContentError.
    static Color ReadColor(const Json& value);

private:
    Json _cooked;
    std::map<std::string, std::shared_ptr<const Art>, std::less<>> _art;
};

// Which class an item is built as. The last registration of a URL wins.
class ClassFactory {
public:
    using Creator = Panel* (*)();

    template <class T>
    static void Register(std::string_view url) {
        Register(url, &Make<T>);
    }
    static void Register(std::string_view url, Creator creator);
    // For the generated binders: registers the item's widget if it has one, else the binding class.
    template <class Binding>
    static void Bind() {
        Bind(Binding::URL, &Make<Binding>);
    }
    template <class Widget>
    static void RegisterWidget() {
        RegisterWidget(Widget::URL, &Make<Widget>);
    }
    // Null when nothing is registered.
    static Panel* Create(std::string_view url);

private:
    template <class T>
    static Panel* Make() {
        return New<T>();
    }
    static void Bind(std::string_view url, Creator binding);
    static void RegisterWidget(std::string_view url, Creator widget);
};

}  // namespace quindle::ui
