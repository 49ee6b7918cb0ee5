/*
 * Carries out what layouts and code ask of a picture. Apply reads its own keys, then offers the
 * rest to ApplyBox and at last to Node, while the setters change the same art, box and hosted
 * object for code. A layout's model is built only on stage, so both Apply and OnAddedToStage call
 * for it.
 */
#include "toolkit/graphic.h"

#include "toolkit/hosted_object.h"
#include "toolkit/layout/values.h"
#include "toolkit/package.h"

namespace quindle::ui {
namespace {

// A single number serves for all four margins, so 12 reads as 12, 12, 12, 12.
Vec4 ReadSlice(const Json& value) {
    if (value.IsNumber()) return Vec4(value.AsFloat());
    Require(value.IsArray() && value.size() == 4, "expected [left, top, right, bottom]");
    return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat()};
}

}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::Dispose() {
    SetNativeObject(nullptr);
    Node::Dispose();
}

// With a box, a gradient fill becomes one flat colour, while the border, lip and shadow keep
// theirs. Without one, the colour goes to the tint.
void Graphic::SetColor(Color color) {
    if (_box) {
        _box->fill = {color, color};
    } else {
        SetTint(color);
    }
}

// ItemBuilder sets the package of the graphics that it makes; one without a package looks in the
// shared one. An unknown name is logged and leaves no art, whereas the layout's "art" throws.
void Graphic::SetArt(std::string_view name) {
    _art.art = name.empty() ? nullptr : (_package ? *_package : Package::Shared()).FindArt(name);
    if (!_art.art && !name.empty()) Log::Error("There is no UI art \"{}\"", name);
}

void Graphic::SetNativeObject(SceneObject* object) {
    _hosted = object ? std::make_unique<HostedObject>() : nullptr;
    if (object) _hosted->Host(*object);
}

void Graphic::OnAddedToStage() {
    if (_hosted) Guarded("Showing a model", [this] { _hosted->Build(); });
}

bool Graphic::ApplyBox(std::string_view key, const Json& value) {
    // Works on a copy that is stored only once the key has matched, so that an unknown key does
    // not give the graphic a box.
    BoxLook box = _box.value_or(BoxLook());
    if (key == "fill") {
        box.fill = ReadGradient(value);
    } else if (key == "radius") {
        box.radius = value.AsFloat();
    } else if (key == "border") {
        box.border = ReadBand(value);
    } else if (key == "lip") {
        box.lip = ReadBand(value);
    } else if (key == "shadow") {
        box.shadow = ReadBand(value);
    } else if (key == "gloss") {
        box.gloss = value.AsFloat();
    } else {
        return false;
    }
    _box = box;
    return true;
}

bool Graphic::Apply(std::string_view key, const Json& value, const Package& package) {
    if (key == "art") {
        _art.art = package.FindArt(value.AsString());
        if (!_art.art && !value.AsString().empty()) throw ContentError("no art {}", value.Dump());
    } else if (key == "fit") {
        // The names must stand in the order of ArtFit, as the choice is cast straight to it. The
        // same holds for "bar" and FillFrom.
        _art.fit = static_cast<ArtFit>(ReadChoice(value, {"contain", "cover", "stretch"}));
    } else if (key == "slice") {
        _art.slice = ReadSlice(value);
    } else if (key == "flip") {
        _art.flipped = value.AsBool();
    } else if (key == "bar") {
        _fillFrom =
            static_cast<FillFrom>(ReadChoice(value, {"left", "right", "top", "bottom", "clockwise", "anticlockwise"}));
    } else if (key == "amount") {
        SetFillAmount(value.AsFloat());
    } else if (key == "model" || key.starts_with("turn")) {
        if (!_hosted) _hosted = std::make_unique<HostedObject>();
        if (!_hosted->Apply(key, value)) return false;
        // A graphic that is already on stage gets no further OnAddedToStage for a changed model.
        if (onStage()) _hosted->Build();
    } else if (key == "additive") {
        _additive = value.AsBool();
    } else {
        return ApplyBox(key, value) || Node::Apply(key, value, package);
    }
    return true;
}

void Shape::DrawRect(Vec2 size, Color fill) {
    SetSize(size);
    // Replaces the whole box, so an earlier radius, border or shadow is lost.
    _box = BoxLook{.fill = {fill, fill}};
    _solid = true;
}

bool Shape::Apply(std::string_view key, const Json& value, const Package& package) {
    if (key == "fill") _solid = true;
    return Graphic::Apply(key, value, package);
}

}  // namespace quindle::ui
