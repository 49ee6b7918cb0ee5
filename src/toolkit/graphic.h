// Pictures. Each shows a piece of art, a painted box or both, and may show only a part of it, as a bar does. The
// three kinds differ in what code does with them.
#pragma once

#include <memory>

#include "toolkit/node.h"

namespace quindle {
class SceneObject;
class Texture;
}  // namespace quindle

namespace quindle::ui {

class HostedObject;
struct Art;

struct Gradient {
    Color top, bottom;
};

// A line of some thickness: a border, a lip, an outline or a shadow.
struct Band {
    float size = 0;
    Color color;
};

struct BoxLook {
    Gradient fill;
    float radius = 0;
    Band border;
    // The darker edge at the bottom that makes it look thick.
    Band lip;
    Band shadow;
    // The opacity of the shine on its upper half.
    float gloss = 0;
};

// The side that a partly filled graphic grows from. The round ones start at the top.
enum class FillFrom { Left, Right, Top, Bottom, Clockwise, Anticlockwise };
enum class ArtFit { Contain, Cover, Stretch };

struct ArtLook {
    std::shared_ptr<const Art> art;
    ArtFit fit = ArtFit::Contain;
    // The left, top, right and bottom margins that do not stretch.
    std::optional<Vec4> slice;
    bool flipped = false;
};

class Graphic : public Node {
public:
    // A hosted object of this scale has its natural size.
    static constexpr float kUnitsPerMetre = 100;

    Graphic();
    ~Graphic() override;
    void Dispose() override;

    // The share of it that is drawn, 0..1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    FillFrom fillFrom() const { return _fillFrom; }
    // The box's colour, or the tint of art.
    Color color() const { return _box ? _box->fill.top : tint(); }
    void SetColor(Color color);
    // Art of the package that it came from, or of the shared one; nothing for an empty name.
    void SetArt(std::string_view name);

    // A picture that code makes, such as a video's frames, fitted inside the graphic in place of its art. The graphic
    // shares it with its maker.
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    const Texture* texture() const { return _texture.get(); }

    const std::optional<BoxLook>& boxLook() const { return _box; }
    const ArtLook& artLook() const { return _art; }
    bool additive() const { return _additive; }
    bool IsBlank() const { return !_box && !_art.art && !_hosted && !_texture; }

    // Shows a scene object at its centre instead of in the world, with one layout unit to a unit of the object's
    // parent. The object is destroyed with the graphic or when another, or null, takes its place.
    void SetNativeObject(SceneObject* object);
    HostedObject* hosted() const { return _hosted.get(); }

    bool Apply(std::string_view key, const Json& value, const Package& package) override;
    void Paint(Painter& painter) override;

protected:
    void OnAddedToStage() override;

    std::optional<BoxLook> _box;

private:
    friend class ItemBuilder;

    bool ApplyBox(std::string_view key, const Json& value);

    ArtLook _art;
    std::shared_ptr<const Package> _package;
    std::unique_ptr<HostedObject> _hosted;
    std::shared_ptr<const Texture> _texture;
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    bool _additive = false;
};

class Image : public Graphic {};

// A picture that code exchanges.
class Loader : public Graphic {};

// A painted box, which stops touches however clear it is; or, unpainted, a mere marker of a place.
class Shape : public Graphic {
public:
    void DrawRect(Vec2 size, Color fill);
    bool Apply(std::string_view key, const Json& value, const Package& package) override;
};

}  // namespace quindle::ui
