#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Helpers over any range. Where nothing is found they give the empty value of the item type. A callback must not add
// to or remove from the range that is being walked.
namespace lk {

template <class TRange>
using ItemOf = std::ranges::range_value_t<TRange>;

template <class TFunc, class TRange>
concept PredicateOver = std::predicate<TFunc&, const ItemOf<TRange>&>;

template <std::ranges::input_range TRange, class TAction>
void ForEach(TRange&& items, TAction action) {
  std::ranges::for_each(items, action);
}

/// Walks a table row by row and passes over its empty references.
template <std::ranges::input_range TRows, class TAction>
void ForEachCell(TRows&& rows, TAction action) {
  for (auto&& cell : rows | std::views::join) {
    if constexpr (requires { *cell; }) {
      if (!cell) continue;
    }
    action(cell);
  }
}

/// Appends the matching cells of a table to `result`, row by row.
template <std::ranges::input_range TRows, class TPredicate, class TResult>
void Select(TRows&& rows, TPredicate predicate, TResult& result) {
  std::ranges::copy_if(rows | std::views::join, std::back_inserter(result), predicate);
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
bool TryFind(TRange&& items, TPredicate predicate, ItemOf<TRange>& result) {
  const auto found = std::ranges::find_if(items, predicate);
  const bool isFound = found != std::ranges::end(items);
  result = isFound ? *found : ItemOf<TRange>{};
  return isFound;
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
ItemOf<TRange> Find(TRange&& items, TPredicate predicate) {
  const auto found = std::ranges::find_if(items, predicate);
  return found != std::ranges::end(items) ? *found : ItemOf<TRange>{};
}

/// The position of the first item that passes a predicate or equals a value, or -1.
template <std::ranges::input_range TRange, class TMatch>
int IndexAt(TRange&& items, const TMatch& match) {
  for (int index = 0; auto&& item : items) {
    if constexpr (PredicateOver<const TMatch, TRange>) {
      if (std::invoke(match, item)) return index;
    } else {
      if (item == match) return index;
    }
    ++index;
  }
  return -1;
}

/// Whether some item passes a predicate or equals a value.
template <std::ranges::input_range TRange, class TMatch>
bool Contains(TRange&& items, const TMatch& match) {
  return IndexAt(items, match) >= 0;
}

template <std::ranges::bidirectional_range TRange, PredicateOver<TRange> TPredicate>
int LastIndexAt(const TRange& items, TPredicate predicate) {
  const int fromEnd = IndexAt(items | std::views::reverse, predicate);
  return fromEnd < 0 ? -1 : static_cast<int>(std::ranges::size(items)) - 1 - fromEnd;
}

template <std::ranges::input_range TRange>
ItemOf<TRange> FirstOrDefault(TRange&& items) {
  const auto first = std::ranges::begin(items);
  return first != std::ranges::end(items) ? *first : ItemOf<TRange>{};
}

template <std::ranges::bidirectional_range TRange>
ItemOf<TRange> LastOrDefault(const TRange& items) {
  return FirstOrDefault(items | std::views::reverse);
}

/// The only item; the empty value when there are none or several.
template <std::ranges::input_range TRange>
ItemOf<TRange> SingleOrNull(TRange&& items) {
  auto position = std::ranges::begin(items);
  if (position == std::ranges::end(items)) return {};
  ItemOf<TRange> first = *position;
  return ++position == std::ranges::end(items) ? first : ItemOf<TRange>{};
}

/// An index past the end reads the last item. An empty list or a negative index throws.
template <class TList>
const ItemOf<TList>& GetOrLast(const TList& list, int index) {
  return list.at(static_cast<size_t>(std::min(index, static_cast<int>(list.size()) - 1)));
}

/// The item that is left when each candidate replaces the kept one for which `minFunc(kept, candidate)` holds.
template <std::ranges::input_range TRange, class TRule>
ItemOf<TRange> ItemForFuncOrDefault(TRange&& items, TRule minFunc) {
  ItemOf<TRange> kept{};
  for (bool isFirst = true; auto&& item : items) {
    if (std::exchange(isFirst, false) || minFunc(kept, item)) kept = item;
  }
  return kept;
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
int CountOf(TRange&& items, TPredicate predicate) {
  return static_cast<int>(std::ranges::count_if(items, predicate));
}

/// Adds up the integers, floats or vectors that `sumFunc` gives, in order.
template <std::ranges::input_range TRange, class TFunc>
auto Sum(TRange&& items, TFunc sumFunc) {
  std::remove_cvref_t<std::invoke_result_t<TFunc&, std::ranges::range_reference_t<TRange>>> sum{};
  for (auto&& item : items) sum += std::invoke(sumFunc, item);
  return sum;
}

/// Removes every match and gives them, the last one first.
template <class T, class TPredicate>
std::vector<T> CutOutList(std::vector<T>& list, TPredicate predicate) {
  std::vector<T> removed;
  for (auto position = list.end(); position != list.begin();) {
    if (!std::invoke(predicate, *--position)) continue;
    removed.push_back(std::move(*position));
    position = list.erase(position);
  }
  return removed;
}

/// Removes every match, asking about the last item first.
template <class T, class TPredicate>
void RemoveAll(std::vector<T>& list, TPredicate predicate) {
  list.erase(list.begin(), std::remove_if(list.rbegin(), list.rend(), predicate).base());
}

/// Removes the last match and gives it.
template <class T, class TPredicate>
T CutOut(std::vector<T>& list, TPredicate predicate) {
  const int index = LastIndexAt(list, predicate);
  if (index < 0) return {};
  T item = std::move(list[index]);
  list.erase(list.begin() + index);
  return item;
}

/// Removes the last match only.
template <class T, class TPredicate>
void Remove(std::vector<T>& list, TPredicate predicate) {
  CutOut(list, predicate);
}

/// Appends the first `count` items of `source`; all of them when `count` is 0 or less.
template <class TTarget, std::ranges::input_range TRange>
void AddRange(TTarget& target, TRange&& source, int count = 0) {
  for (int added = 0; auto&& item : source) {
    target.insert(target.end(), item);
    if (++added == count) return;
  }
}

/// Does nothing when either index is out of range.
template <std::ranges::random_access_range TList>
void SwapItems(TList& list, int fIndex, int sIndex) {
  if (std::min(fIndex, sIndex) < 0 || std::max(fIndex, sIndex) >= std::ranges::ssize(list)) return;
  std::ranges::swap(list[fIndex], list[sIndex]);
}

inline bool IsNullOrEmpty(std::string_view value) { return value.empty(); }

/// Never ends inside a character. An empty list throws.
std::string GetLongestCommonPrefix(const std::vector<std::string>& strings);

/// Not each other's opposite: the few smallest magnitudes pass both tests, and NaN passes neither.
bool IsZero(float value);
bool IsNotZero(float value);

namespace PathExtensions {

/// Negative, zero or positive: plain names come before paths with a folder, each group in ordinal order.
int Compare(std::string_view source, std::string_view other);

}  // namespace PathExtensions

}  // namespace lk
