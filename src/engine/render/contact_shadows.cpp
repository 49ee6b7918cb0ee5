#include "engine/render/contact_shadows.h"

#include "engine/render/silhouette.h"

namespace quindle {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kHeadings = 36;
constexpr float kHeadingStep = 360.0f / kHeadings;
// Shadows are shorter than the sun would make them, so that they stay close to what casts them.
constexpr float kShortening = 0.75f;
// They count as lying this far above the floor, which lays them over paths and kerbs without flicker.
constexpr float kLift = 0.2f;
// A floor may be this far above the underside of what stands on it.
constexpr float kSinking = 0.6f;
constexpr float kFadeHeight = 35;
constexpr float kFadeStart = DrawList::kShadowDistance * 0.7f;
// Empty parts of a picture are cut away in squares of this many pixels: blending nothing costs as much as a shadow.
constexpr int kTile = 16;

struct Patch {
    Vec2i min, end;
};

// A silhouette in the atlas.
struct Stamp {
    Vec2i corner;
    Vec2 origin;
    float pixelSize;
    std::vector<Patch> patches;
};

std::vector<Patch> PatchesOf(const Image& image) {
    const Vec2i size(image.width, image.height);
    if (size.x <= 4 * kTile && size.y <= 4 * kTile) return {{Vec2i(1), size - 1}};
    const auto isUsed = [&](const Patch& tile) {
        for (int y = tile.min.y - 1; y <= tile.end.y; ++y) {
            for (int x = tile.min.x - 1; x <= tile.end.x; ++x) {
                if (image.At(x, y).a > 0) return true;
            }
        }
        return false;
    };
    std::vector<Patch> patches;
    for (int y = 1; y < size.y - 1; y += kTile) {
        for (int x = 1; x < size.x - 1; x += kTile) {
            const Patch tile{{x, y}, glm::min(Vec2i(x, y) + kTile, size - 1)};
            if (!isUsed(tile)) continue;
            if (!patches.empty() && patches.back().end == Vec2i(x, tile.end.y)) {
                patches.back().end = tile.end;
            } else {
                patches.push_back(tile);
            }
        }
    }
    return patches;
}

// Fills up shelf by shelf, and starts over when it is full or the sun has moved.
class Atlas {
public:
    const Texture& texture() const { return _texture; }

    void BeginFrame(Vec2 slant) {
        if (!_full && slant == _slant) return;
        _stamps.clear();
        _shelves.clear();
        _full = false;
        _slant = slant;
    }

    // These are null for the rest of a frame in which the atlas ran full.
    const Stamp* Round() { return Find({0, 0}, Silhouette::Round); }
    const Stamp* Of(const DrawList::Caster& caster, int heading) {
        return Find({caster.section->id, heading},
                    [&] { return Silhouette::Of(*caster.mesh, *caster.section, heading * kHeadingStep, _slant); });
    }

private:
    using Key = std::pair<uint32_t, int>;
    struct Shelf {
        Vec2i next;
        int height;
    };

    const Stamp* Find(Key key, auto&& make) {
        if (const auto known = _stamps.find(key); known != _stamps.end()) return &known->second;
        if (_full) return nullptr;
        const Silhouette silhouette = make();
        const auto corner = Reserve({silhouette.image.width, silhouette.image.height});
        _full = !corner;
        if (_full) return nullptr;
        _texture.Paste(silhouette.image, corner->x, corner->y);
        return &(_stamps[key] = {*corner, silhouette.origin, silhouette.pixelSize, PatchesOf(silhouette.image)});
    }

    std::optional<Vec2i> Reserve(Vec2i size) {
        const int height = (size.y + kTile - 1) / kTile * kTile;
        auto shelf = std::ranges::find_if(
            _shelves, [&](const Shelf& each) { return each.height == height && each.next.x + size.x <= kAtlasSize; });
        if (shelf == _shelves.end()) {
            const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
            if (top + height > kAtlasSize) return std::nullopt;
            shelf = _shelves.insert(shelf, {{0, top}, height});
        }
        return std::exchange(shelf->next, shelf->next + Vec2i(size.x, 0));
    }

    Texture _texture{kAtlasSize, kAtlasSize};
    std::map<Key, Stamp> _stamps;
    std::vector<Shelf> _shelves;
    Vec2 _slant;
    bool _full = false;
};

class ShadowPainter {
public:
    ShadowPainter(const DrawList& list, Canvas& canvas, Atlas& atlas) : _list(list), _canvas(canvas), _atlas(atlas) {
        const Vec3 sun = list.weather.sunDirection;
        _slant = ClampLength(Vec3(sun.x, 0, sun.z) / -sun.y * kShortening, 1);
        atlas.BeginFrame({_slant.x, _slant.z});
    }

    void Paint(const DrawList::Caster& caster) {
        // The heading comes from whichever axis is more level, so that a turning wheel or a swinging arm keeps its own.
        const Vec3 right = caster.matrix[0], forward = caster.matrix[2];
        const bool byForward = std::abs(Normalized(forward).y) <= std::abs(Normalized(right).y);
        const float heading =
            kRadToDeg * (byForward ? std::atan2(forward.x, forward.z) : std::atan2(-right.z, right.x));
        const int nearest = static_cast<int>(std::lround(heading / kHeadingStep));
        const Stamp* stamp = _atlas.Of(caster, (nearest + kHeadings) % kHeadings);
        if (!stamp) return;

        // The picture is scaled along the model's own axes, and turned the rest of the way.
        const float width = Length(right) * (glm::determinant(glm::mat3(caster.matrix)) < 0 && byForward ? -1 : 1);
        const glm::mat3 scale(Vec3(width, 0, 0), kUp, Vec3(0, 0, Length(forward)));
        const glm::mat3 axes =
            glm::mat3_cast(AngleAxis(heading, kUp)) * scale * glm::mat3_cast(AngleAxis(-nearest * kHeadingStep, kUp));
        const Bounds bounds = caster.section->bounds.Transformed(caster.matrix);
        Paint(*stamp, bounds.center(), bounds.min.y, axes, 1);
    }

    void Paint(const DrawList::Blob& blob) {
        if (const Stamp* stamp = _atlas.Round()) {
            Paint(*stamp, blob.position, blob.position.y, glm::mat3(blob.radius), 0);
        }
    }

private:
    // The highest floor under a point: the ground at 0 unless a ShadowFloor lies there.
    float FloorUnder(Vec3 center, float underside) const {
        std::optional<float> highest;
        for (const DrawList::Floor& floor : _list.floors) {
            const Vec3 offset = center - floor.center;
            if (floor.center.y <= underside + kSinking && std::abs(glm::dot(offset, floor.right)) <= floor.halfSize.x &&
                std::abs(glm::dot(offset, floor.forward)) <= floor.halfSize.y) {
                highest = std::max(highest.value_or(floor.center.y), floor.center.y);
            }
        }
        return highest.value_or(center.y > -kLift ? 0 : underside);
    }

    void Paint(const Stamp& stamp, Vec3 center, float underside, const glm::mat3& axes, float slanting) {
        const float floor = FloorUnder(center, underside);
        const Vec3 eye = _list.view.eye;
        const Vec3 foot = Vec3(center.x, floor, center.z) + _slant * (center.y - floor) * slanting;
        const float strength = InverseLerp(kFadeHeight, 0, underside - floor) *
                               InverseLerp(DrawList::kShadowDistance, kFadeStart, _list.view.DepthOf(foot));
        if (strength <= 0 || eye.y <= floor + 2 * kLift) return;

        // Lifting it along the line of sight leaves it where it was in the picture.
        const float towardsEye = kLift / (eye.y - floor);
        const Color32 color = Color32::From(_list.weather.shadow.WithAlpha(strength));
        const auto corner = [&](int x, int y) {
            const Vec2 local = stamp.origin + Vec2(x, y) * stamp.pixelSize;
            return CanvasVertex{Lerp(foot + axes * Vec3(local.x, 0, local.y), eye, towardsEye),
                                Vec2(stamp.corner + Vec2i(x, y)) / static_cast<float>(kAtlasSize), color};
        };
        for (const auto& [min, end] : stamp.patches) {
            _canvas.DrawQuad(&_atlas.texture(),
                             {corner(min.x, min.y), corner(end.x, min.y), corner(end.x, end.y), corner(min.x, end.y)});
        }
    }

    const DrawList& _list;
    Canvas& _canvas;
    Atlas& _atlas;
    Vec3 _slant;
};

}  // namespace

void PaintContactShadows(const DrawList& list, Canvas& canvas) {
    if (list.casters.empty() && list.blobs.empty()) return;
    static auto* atlas = new Atlas;
    ShadowPainter painter(list, canvas, *atlas);
    canvas.SetBlend(Blend::Shadow);
    for (const DrawList::Caster& caster : list.casters) painter.Paint(caster);
    for (const DrawList::Blob& blob : list.blobs) painter.Paint(blob);
}

}  // namespace quindle
