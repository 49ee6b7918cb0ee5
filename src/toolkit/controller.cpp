/*
 * Turns pages and tests conditions on them: a condition is parsed once, then read through Holds or
 * followed through Watch.
 */
#include "toolkit/controller.h"

#include "toolkit/layout/values.h"
#include "toolkit/panel.h"

namespace quindle::ui {

void Controller::SetPage(int page) {
    page = std::max(page, 0);
    // Listeners hear real changes only: on page 0, SetPage(-3) becomes 0 and stays silent.
    if (std::exchange(_page, page) != page) onChanged();
}

PageCondition::PageCondition(std::string_view text, const Panel& item) {
    for (const std::string& test : Split(text, '&')) {
        const size_t equals = test.find('=');
        Require(equals != test.npos && equals > 0, "expected a condition such as \"ctrlState=1,2\"");
        Term& term = _terms.emplace_back();
        // In "ctrlState!=0" the character before '=' is '!', so wanted is false and the term holds
        // on every page but 0.
        term.wanted = test[equals - 1] != '!';
        const std::string name = test.substr(0, test.find_first_of(" !="));
        term.controller = item.GetController(name);
        if (!term.controller) throw ContentError("no controller \"{}\"", name);
        for (const std::string& page : Split(test.substr(equals + 1), ',')) {
            term.pages.push_back(Json::Parse(page).AsInt());
        }
    }
}

bool PageCondition::Holds() const {
    // All terms must hold, so a condition without terms is true.
    return std::ranges::all_of(_terms, [](const Term& term) {
        return (std::ranges::count(term.pages, term.controller->page()) > 0) == term.wanted;
    });
}

void PageCondition::Watch(const Action& onChanged) const {
    for (const Term& term : _terms) term.controller->onChanged.Add(onChanged);
}

}  // namespace quindle::ui
