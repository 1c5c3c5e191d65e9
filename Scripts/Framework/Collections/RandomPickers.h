#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Framework/Collections/SystemExtentions.h"
#include "Scripts/Framework/Pools/CacheList.h"

// Seeded callers replay their picks, so the number, order and bounds of the draws made here must never change.
// A caller that needs no replay leaves the generator out and draws from the shared unseeded one.
namespace lk {

namespace detail {

template <class TRange>
int DrawIndex(TRange& items, Random& random) {
  return random.Next(0, static_cast<int>(std::ranges::distance(items)));
}

template <class TRange, class TPredicate>
auto RentMatches(TRange& items, TPredicate predicate) {
  auto matches = CacheList<ItemOf<TRange>>::Get();
  std::ranges::copy_if(items, std::back_inserter(matches), predicate);
  return matches;
}

inline void RequireCount(int count) {
  if (count < 0) throw std::out_of_range("count");
}

}  // namespace detail

/// One draw in [0, count); none, and the empty value, for an empty range.
template <std::ranges::forward_range TRange>
ItemOf<TRange> GetRandomOrDefault(TRange&& items, Random& random = Random::Global()) {
  if (std::ranges::empty(items)) return {};
  return *std::ranges::next(std::ranges::begin(items), detail::DrawIndex(items, random));
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
ItemOf<TRange> GetRandomOrDefault(TRange&& items, TPredicate predicate, Random& random = Random::Global()) {
  return GetRandomOrDefault(detail::RentMatches(items, predicate), random);
}

/// One of the items that do not match.
template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
ItemOf<TRange> GetUniqueRandomElement(TRange&& items, TPredicate excludePredicate, Random& random = Random::Global()) {
  return GetRandomOrDefault(items, std::not_fn(excludePredicate), random);
}

/// Removes one item with one draw; none, and the empty value, for an empty list.
template <class T>
T RandomCutOut(std::vector<T>& list, Random& random) {
  if (list.empty()) return {};
  const auto position = list.begin() + detail::DrawIndex(list, random);
  T item = std::move(*position);
  list.erase(position);
  return item;
}

/// Removes `count` items in draw order; all of them, in list order and without a draw, when there are no more.
template <class T>
std::vector<T> RandomCutOutRange(std::vector<T>& list, int count, Random& random) {
  if (list.empty() || count >= std::ssize(list)) return std::exchange(list, {});
  detail::RequireCount(count);
  std::vector<T> result;
  std::generate_n(std::back_inserter(result), count, [&] { return RandomCutOut(list, random); });
  return result;
}

/// Items from `count` distinct positions, drawn as `RandomCutOutRange` does.
template <std::ranges::input_range TRange>
std::vector<ItemOf<TRange>> GetRandomElements(TRange&& items, int count, Random& random) {
  auto working = CacheList<ItemOf<TRange>>::Get(items);
  return RandomCutOutRange(working, std::max(count, 0), random);
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
std::vector<ItemOf<TRange>> GetRandomElements(TRange&& items, int count, TPredicate predicate,
                                              Random& random = Random::Global()) {
  return GetRandomElements(detail::RentMatches(items, predicate), count, random);
}

/// Up to `count` unequal items; a discarded repeat costs a draw too. When there are no more than `count` items they
/// are all given as they stand, repeats included.
template <std::ranges::input_range TRange>
std::vector<ItemOf<TRange>> GetUniqueRandomElements(TRange&& items, int count, Random& random) {
  detail::RequireCount(count);
  auto working = CacheList<ItemOf<TRange>>::Get(items);
  if (count >= std::ssize(working)) return {working.begin(), working.end()};
  std::vector<ItemOf<TRange>> result;
  while (std::ssize(result) < count && !working.empty()) {
    auto item = RandomCutOut(working, random);
    if (!Contains(result, item)) result.push_back(std::move(item));
  }
  return result;
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
std::vector<ItemOf<TRange>> GetUniqueRandomElements(TRange&& items, int count, TPredicate predicate, Random& random) {
  return GetUniqueRandomElements(detail::RentMatches(items, predicate), count, random);
}

/// Always one draw in [1, total + 1), also when the total is 0 and nothing can be picked.
template <std::ranges::input_range TRange, class TWeight>
bool TryGetWeightRandom(TRange&& items, TWeight weightGetter, ItemOf<TRange>& result,
                        Random& random = Random::Global()) {
  const auto working = CacheList<ItemOf<TRange>>::Get(items);
  int left = random.Next(1, Sum(working, weightGetter) + 1);
  return TryFind(working, [&](const auto& item) { return (left -= std::invoke(weightGetter, item)) <= 0; }, result);
}

template <std::ranges::input_range TRange, class TWeight>
ItemOf<TRange> GetWeightRandom(TRange&& items, TWeight weightGetter, Random& random = Random::Global()) {
  ItemOf<TRange> result{};
  TryGetWeightRandom(items, weightGetter, result, random);
  return result;
}

/// A shuffled copy; n items cost n draws.
template <std::ranges::input_range TRange>
std::vector<ItemOf<TRange>> ShuffleList(TRange&& items, Random& random) {
  auto working = CacheList<ItemOf<TRange>>::Get(items);
  std::vector<ItemOf<TRange>> result;
  result.reserve(working.size());
  while (!working.empty()) result.push_back(RandomCutOut(working, random));
  return result;
}

template <std::ranges::input_range TRange, PredicateOver<TRange> TPredicate>
std::vector<ItemOf<TRange>> ShuffleList(TRange&& items, Random& random, TPredicate removePredicate) {
  return ShuffleList(detail::RentMatches(items, std::not_fn(removePredicate)), random);
}

}  // namespace lk
