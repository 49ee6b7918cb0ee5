// The page that an item is on. The layout ties looks, visibility and transitions to it; the item's panel owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace quindle::ui {

class Panel;

class Controller : public Object {
public:
    Controller(std::string name, int pageCount) : _name(std::move(name)), _pageCount(pageCount) {}

    const std::string& name() const { return _name; }
    int pageCount() const { return _pageCount; }
    int page() const { return _page; }
    // A page past the layout's lists looks like their last entry.
    void SetPage(int page);

    Delegate<void()> onChanged;

private:
    std::string _name;
    int _pageCount;
    int _page = 0;
};

// A test of an item's pages, written "ctrlState=1,2" or "ctrlState!=0 & ctrlType=1".
class PageCondition {
public:
    // Throws ContentError.
    PageCondition(std::string_view text, const Panel& item);

    bool Holds() const;
    // Calls back whenever one of its controllers turns.
    void Watch(const Action& onChanged) const;

private:
    struct Term {
        Ref<Controller> controller;
        std::vector<int> pages;
        bool wanted = true;
    };

    std::vector<Term> _terms;
};

}  // namespace quindle::ui
