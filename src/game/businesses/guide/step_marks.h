// Which of a list of one-shot steps are finished. The tutorial and the quests each save theirs as a text with a '0' or
// a '1' for every step.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace quindle {

// `Id` counts from NONE, which a new save has finished, up to MAX.
template <class Id>
class StepMarks {
public:
    explicit StepMarks(const char* key) : _key(key) {}

    // Whatever is missing or damaged counts as open.
    void Load() {
        _marks = Prefs::GetString(_key, "1");
        if (std::ranges::any_of(_marks, [](char mark) { return mark != kOpen && mark != kFinished; })) {
            Log::Warning("The saved {} is no list of steps (\"{:.40}\"); what it cannot say counts as open", _key,
                         _marks);
        }
        _marks.resize(kCount);
        std::ranges::replace_if(
            _marks, [](char mark) { return mark != kFinished; }, kOpen);
    }

    bool IsFinished(Id id) const { return _marks.at(static_cast<size_t>(id)) == kFinished; }
    bool AreAllFinished() const { return _marks.find(kOpen) == _marks.npos; }

    // Writes all the marks.
    void Finish(Id id) {
        _marks.at(static_cast<size_t>(id)) = kFinished;
        Prefs::SetString(_key, _marks);
    }
    // In memory only.
    void Reopen(Id id) { _marks.at(static_cast<size_t>(id)) = kOpen; }

private:
    static constexpr char kOpen = '0', kFinished = '1';
    static constexpr auto kCount = static_cast<size_t>(Id::MAX);

    const char* _key;
    std::string _marks = std::string(kCount, kOpen);
};

}  // namespace quindle
