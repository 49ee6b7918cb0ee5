// The saved cubicles of the toilet. BusParkModel owns them; their addresses never change.
#pragma once

#include <deque>

#include "engine/core/fields.h"

namespace quindle {

struct ToiletInfo {
    // Uses left.
    int paper = 0;
    int pollut = 0;

    void Describe(Fields& fields) { FIELDS(paper, pollut); }
};

struct ToiletInfoSet {
    // By cubicle.
    std::deque<ToiletInfo> lstToiletInfo;

    void Describe(Fields& fields) { FIELDS(lstToiletInfo); }
    static void Save(const ToiletInfoSet& set);
    static ToiletInfoSet Load();
};

struct ToiletInfoExtends {
    static ToiletInfo* ApplyData(ToiletInfoSet& set) { return &set.lstToiletInfo.emplace_back(); }
};

}  // namespace quindle
