// The textures that the interface is drawn from. A picture is made the first time that a frame needs it at some size,
// and usually all of a screen comes from one page.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "toolkit/geometry.h"

namespace quindle::ui {

struct AtlasSprite {
    // Null for an empty picture.
    const Texture* texture = nullptr;
    Rect uv;
    // In pixels. The corner is where its top left lies from the point that it is drawn at.
    Vec2 size;
    Vec2 corner;
};

class Atlas {
public:
    static constexpr int kLargestPicture = 1400;

    struct Picture {
        quindle::Image image;
        Vec2 corner;
    };

    // Names a picture by all that decides its pixels.
    class Key {
    public:
        template <class... Parts>
        explicit Key(const Parts&... parts) {
            (_bytes.append(reinterpret_cast<const char*>(&parts), sizeof parts), ...);
        }
        Key& operator+=(std::string_view text) {
            _bytes += text;
            return *this;
        }
        const std::string& bytes() const { return _bytes; }

    private:
        std::string _bytes;
    };

    static Atlas& inst();

    const AtlasSprite& Get(const Key& key, const std::function<Picture()>& make);
    // Plain white, for flat colours.
    AtlasSprite White();
    // Between frames: starts afresh when pictures of past screens have filled too many pages.
    void Tidy();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Shelf> shelves;
    };

    Atlas();
    void AddPage();
    static std::optional<Vec2i> FindRoom(Page& page, Vec2i size);
    AtlasSprite Store(const Picture& picture);

    std::vector<Page> _pages;
    size_t _pageAllowance = 2;
    bool _justEmptied = false;
    std::unordered_map<std::string, AtlasSprite> _sprites;
};

}  // namespace quindle::ui
