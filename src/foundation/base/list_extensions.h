// Shortcuts on lists (std::vector, std::deque) and maps. The namespaces are inline: AddSole(list, value) is enough.
#pragma once

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/random.h"

namespace quindle {

inline namespace ZenkListExtend {

// Appends the value unless the list holds it. True when it appended.
template <class List>
bool AddSole(List& list, const typename List::value_type& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}

// Removes the first equal element. Returns the index it had, or -1.
template <class List>
int RemoveSole(List& list, const typename List::value_type& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return -1;
    const auto index = static_cast<int>(std::distance(list.begin(), found));
    list.erase(found);
    return index;
}

template <class List>
void AddMultiTime(List& list, const typename List::value_type& value, int cnt) {
    if (cnt > 0) list.insert(list.end(), static_cast<size_t>(cnt), value);
}

template <class List>
void Swap(List& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) Swap(list, i, Random::Range(i, count));
}

// Removes and returns the first element; the type's empty value when there is none.
template <class List>
typename List::value_type Shift(List& list) {
    if (list.empty()) return {};
    typename List::value_type first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

// Puts the value at that index, padding the list with empty values if it is too short.
template <class List>
void SafeAddAt(List& list, int idx, typename List::value_type value) {
    if (idx >= std::ssize(list)) list.resize(static_cast<size_t>(idx) + 1);
    list.at(idx) = std::move(value);
}

}  // namespace ZenkListExtend

inline namespace ZenkDictionaryExtend {

template <class Map>
void OverAdd(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

}  // namespace ZenkDictionaryExtend

inline namespace ZenkEnumerableExtend {

// for (auto [index, item] : Enumerate(list))
template <std::ranges::random_access_range List>
auto Enumerate(List& list) {
    return std::views::iota(0, static_cast<int>(std::size(list))) | std::views::transform([&list](int index) {
               return std::pair<int, std::ranges::range_reference_t<List>>(index, list[index]);
           });
}

}  // namespace ZenkEnumerableExtend

}  // namespace quindle
