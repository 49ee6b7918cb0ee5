#include "toolkit/drawing/atlas.h"

#include "engine/platform/display.h"

namespace quindle::ui {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGap = 1;
constexpr int kShelfStep = 8;

}  // namespace

// Never destructed: the graphics context is gone by then.
Atlas& Atlas::inst() {
    static auto* atlas = new Atlas;
    return *atlas;
}

// Making a texture of this size takes most of a frame, so the usual ones are made with the first picture of all.
Atlas::Atlas() {
    while (_pages.size() < _pageAllowance) AddPage();
}

void Atlas::AddPage() {
    _pages.push_back({std::make_unique<Texture>(kPageSize, kPageSize)});
    if (Display::hasContext()) _pages.back().texture->Bind();
}

const AtlasSprite& Atlas::Get(const Key& key, const std::function<Picture()>& make) {
    if (const auto found = _sprites.find(key.bytes()); found != _sprites.end()) return found->second;
    // The entry comes first, so that a picture that cannot be made fails only once.
    AtlasSprite& sprite = _sprites[key.bytes()];
    return sprite = Store(make());
}

AtlasSprite Atlas::White() {
    AtlasSprite white = Get(Key('w'), [] { return Picture{quindle::Image(4, 4, {255, 255, 255, 255})}; });
    white.uv = {white.uv.center(), Vec2(0)};
    return white;
}

void Atlas::Tidy() {
    // A screen that needs that many pages by itself must not be made anew in every frame.
    const size_t pagesInUse = std::ranges::count_if(_pages, [](const Page& page) { return !page.shelves.empty(); });
    if (std::exchange(_justEmptied, false)) _pageAllowance = std::max(_pageAllowance, pagesInUse + 1);
    if (pagesInUse <= _pageAllowance) return;
    for (Page& page : _pages) page.shelves.clear();
    _sprites.clear();
    _justEmptied = true;
}

std::optional<Vec2i> Atlas::FindRoom(Page& page, Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= size.y && shelf.used + size.x <= kPageSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = page.shelves.empty() ? kGap : page.shelves.back().top + page.shelves.back().height;
    const int height = (size.y / kShelfStep + 1) * kShelfStep;
    if ((!best || best->height > 2 * height) && top + height <= kPageSize) {
        best = &page.shelves.emplace_back(Shelf{top, height, kGap});
    }
    if (!best) return std::nullopt;
    return Vec2i(std::exchange(best->used, best->used + size.x), best->top);
}

AtlasSprite Atlas::Store(const Picture& picture) {
    const Vec2i size(picture.image.width, picture.image.height);
    if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > kPageSize - 2 * kShelfStep) return {};
    for (size_t index = 0;; ++index) {
        if (index == _pages.size()) AddPage();
        Page& page = _pages[index];
        const std::optional<Vec2i> place = FindRoom(page, size + kGap);
        if (!place) continue;
        // The gaps around it are cleared with it, since filtering reaches into them.
        quindle::Image framed(size.x + 2 * kGap, size.y + 2 * kGap);
        framed.Paste(picture.image, kGap, kGap);
        page.texture->Paste(std::move(framed), place->x - kGap, place->y - kGap);
        return {
            page.texture.get(), {Vec2(*place) / float(kPageSize), Vec2(size) / float(kPageSize)}, size, picture.corner};
    }
}

}  // namespace quindle::ui
