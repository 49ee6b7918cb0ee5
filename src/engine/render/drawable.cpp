/*
 * Keeps the running drawables on one list in no fixed order, where each knows its own place and so
 * can leave without a search.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"

namespace quindle {
namespace {

// Never destructed: the scene may outlive this file's statics at exit.
std::vector<Drawable*>& List() {
    static auto* list = new std::vector<Drawable*>;
    return *list;
}

}  // namespace

Drawable::~Drawable() {
    LeaveList();
}

std::span<Drawable* const> Drawable::Running() {
    return List();
}

void Drawable::OnEnable() {
    if (_placeInList >= 0) return;
    _placeInList = static_cast<int>(List().size());
    List().push_back(this);
}

void Drawable::OnDisable() {
    LeaveList();
}

// Fills the gap with the last entry: of five, removing place 1 moves place 4 there. Resetting to
// -1 must come last, as the entry moved may be this one, and it makes a second call harmless.
void Drawable::LeaveList() {
    if (_placeInList < 0) return;
    List().back()->_placeInList = _placeInList;
    List()[_placeInList] = List().back();
    List().pop_back();
    _placeInList = -1;
}

void PaintedDrawable::Collect(DrawList& list) {
    list.AddPainted(*this);
}

}  // namespace quindle
