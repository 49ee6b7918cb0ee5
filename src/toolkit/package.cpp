/*
 * Holds the loaded packages by name and makes panels, art and colours from them. Loading parses
 * cooked JSON into an immutable Package and stores it through Keep; CreateObject looks the package
 * up and hands the item to ItemBuilder, holding a shared pointer meanwhile. Art that a package
 * lacks, and colours given by name, come from the shared package, which is read on first use if it
 * is not loaded. ClassFactory keeps its creators by URL in tables of their own, apart from the
 * packages.
 */
#include "toolkit/package.h"

#include "engine/assets/assets.h"
#include "toolkit/binding.h"
#include "toolkit/layout/item_builder.h"
#include "toolkit/layout/values.h"

namespace quindle::ui {
namespace {

constexpr std::string_view kUrlScheme = "ui://";
constexpr std::string_view kFolder = "UI/";

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

ByName<std::shared_ptr<const Package>>& Loaded() {
    static ByName<std::shared_ptr<const Package>> packages;
    return packages;
}

// A static inside a function is made on its first use, so the table is ready even for
// registrations that run before main.
ByName<ClassFactory::Creator>& Creators() {
    static ByName<ClassFactory::Creator> creators;
    return creators;
}

ByName<ClassFactory::Creator>& Widgets() {
    static ByName<ClassFactory::Creator> widgets;
    return widgets;
}

void Keep(std::string_view bytes) {
    // Parsing comes first, so bytes that fail to parse leave the table as it was. A package of the
    // same name is replaced, but lives on for those that still hold it.
    auto package = std::make_shared<const Package>(Json::Parse(bytes));
    Loaded()[package->name()] = package;
}

}  // namespace

Package::Package(Json cooked) : _cooked(std::move(cooked)) {
    for (const auto& [art, drawing] : _cooked["art"].members()) {
        _art[art] =
            std::make_shared<Art>(Art{name() + "/" + art, drawing["svg"].AsString(), ReadPair(drawing["size"])});
    }
    _cooked.Erase("art");
}

bool Package::Add(std::string_view resourcePath) {
    return Guarded("Loading a UI package", [&] { Keep(Assets::Read(resourcePath)); });
}

bool Package::AddFromBytes(std::string_view bytes) {
    return Guarded("Loading a UI package", [&] { Keep(bytes); });
}

void Package::Remove(std::string_view name) {
    // Shared() hands out a plain reference, which would dangle if this entry were erased.
    if (name != kShared) Loaded().erase(std::string(name));
}

std::shared_ptr<const Package> Package::Find(std::string_view name) {
    const auto found = Loaded().find(name);
    return found == Loaded().end() ? nullptr : found->second;
}

std::shared_ptr<const Package> Package::Borrow(std::string_view name) {
    if (auto loaded = Find(name)) return loaded;
    // The result is not put into the table, so each such call reads and parses the resource again.
    return std::make_shared<const Package>(Json::Parse(Assets::Read(std::string(kFolder).append(name))));
}

const Package& Package::Shared() {
    if (!Find(kShared)) Loaded().emplace(kShared, Borrow(kShared));
    return *Find(kShared);
}

Panel* Package::CreateObject(std::string_view packageName, std::string_view itemName) {
    const auto package = Find(packageName);
    if (!package || !package->items().Has(itemName)) {
        Log::Warning("The UI item {}/{} is not loaded", packageName, itemName);
        return nullptr;
    }
    Panel* built = nullptr;
    // If Build throws, built stays null and the caller gets that.
    Guarded("Building a UI item", [&] { built = ItemBuilder::Build(*package, itemName); });
    return built;
}

Panel* Package::CreateObjectFromUrl(std::string_view url) {
    for (const auto& [name, package] : Loaded()) {
        for (const auto& item : package->items().members()) {
            if (url == package->UrlOf(item.key) || url == fmt::format("{}{}/{}", kUrlScheme, name, item.key)) {
                return CreateObject(name, item.key);
            }
        }
    }
    Log::Warning("The UI item {} is not loaded", url);
    return nullptr;
}

std::string Package::UrlOf(std::string_view itemName) const {
    const Json& id = items()[itemName]["id"];
    if (id.IsNull()) return fmt::format("{}{}/{}", kUrlScheme, name(), itemName);
    return fmt::format("{}{}{}", kUrlScheme, _cooked["id"].AsString(), id.AsString());
}

std::shared_ptr<const Art> Package::FindArt(std::string_view art) const {
    if (const size_t slash = art.find('/'); slash != art.npos) {
        // The borrowed package may die at the end of this statement; the art outlives it through
        // its own shared pointer.
        return Borrow(art.substr(0, slash))->FindArt(art.substr(slash + 1));
    }
    if (const auto found = _art.find(art); found != _art.end()) return found->second;
    // The shared package is the last resort, and the name check keeps it from asking itself
    // forever.
    return name() == kShared ? nullptr : Shared().FindArt(art);
}

Color Package::ReadColor(const Json& value) {
    if (!value.IsString() || value.AsString().starts_with('#')) return Color::FromJson(value);
    const std::string_view text = value.AsString();
    // "gold:0.5" gives the shared colour "gold" at opacity 0.5; without a colon, substr takes the
    // whole text. A name that the shared table lacks goes to Color::Parse, colon and all.
    const size_t opacity = text.find(':');
    const Json* named = Shared()._cooked["colors"].Find(text.substr(0, opacity));
    if (!named) return Color::Parse(text);
    const Color color = Color::FromJson(*named);
    return opacity == text.npos ? color : color.WithAlpha(Json::Parse(text.substr(opacity + 1)).AsFloat());
}

void ClassFactory::Register(std::string_view url, Creator creator) {
    Creators()[std::string(url)] = creator;
}

void ClassFactory::Bind(std::string_view url, Creator binding) {
    // Bind and RegisterWidget may run in either order: the widget is remembered apart, so a later
    // Bind still picks it, and a later RegisterWidget overwrites the binding.
    const auto widget = Widgets().find(url);
    Register(url, widget == Widgets().end() ? binding : widget->second);
}

void ClassFactory::RegisterWidget(std::string_view url, Creator widget) {
    Widgets()[std::string(url)] = widget;
    Register(url, widget);
}

Panel* ClassFactory::Create(std::string_view url) {
    const auto found = Creators().find(url);
    return found == Creators().end() ? nullptr : found->second();
}

void ThrowMissingWidget(const std::type_info& widget) {
    throw std::logic_error(fmt::format("a bound child is no {}: is REGISTER_WIDGET missing?", TypeName(widget)));
}

void ReportWrongKind(const Panel& item, const Node& child, const std::type_info& wanted) {
    Log::Error("The child \"{}\" of the UI item {} is no {}", child.name, item.itemName(), TypeName(wanted));
}

}  // namespace quindle::ui
