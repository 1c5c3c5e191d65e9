#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <type_traits>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Scripts/Framework/Collections/SystemExtentions.h"

// Ranges that do nothing until they are walked. They keep a temporary argument and refer to any other.
namespace lk {

/// The items of one view followed by those of another.
template <std::ranges::view THead, std::ranges::view TTail>
class ConcatView : public std::ranges::view_interface<ConcatView<THead, TTail>> {
 public:
  class Iterator {
   public:
    using value_type = std::common_type_t<ItemOf<THead>, ItemOf<TTail>>;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(ConcatView& view) : _view(&view), _head(view._head.begin()), _tail(view._tail.begin()) {}

    value_type operator*() const { return InHead() ? value_type(*_head) : value_type(*_tail); }
    Iterator& operator++() {
      if (InHead()) {
        ++_head;
      } else {
        ++_tail;
      }
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return IsAtEnd(); }

   private:
    bool InHead() const { return _head != _view->_head.end(); }
    bool IsAtEnd() const { return !InHead() && _tail == _view->_tail.end(); }

    ConcatView* _view;
    std::ranges::iterator_t<THead> _head;
    std::ranges::iterator_t<TTail> _tail;
  };

  ConcatView(THead head, TTail tail) : _head(std::move(head)), _tail(std::move(tail)) {}

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  THead _head;
  TTail _tail;
};

/// The matches of a list, which leave it, all at once, when a walk begins.
template <class T, class TPredicate>
class CutOutView {
 public:
  CutOutView(std::vector<T>& list, TPredicate predicate) : _list(&list), _predicate(std::move(predicate)) {}

  auto begin() {
    _removed = CutOutList(*_list, _predicate);
    return _removed.rbegin();
  }
  auto end() { return _removed.rend(); }

 private:
  std::vector<T>* _list;
  TPredicate _predicate;
  std::vector<T> _removed;
};

template <class T>
auto ToEnumerable(T value) {
  return std::views::single(std::move(value));
}

/// The items of `first`, then those of `source`, duplicates included.
template <std::ranges::viewable_range TSource, std::ranges::viewable_range TFirst>
auto UnionEnumerate(TSource&& source, TFirst&& first) {
  return ConcatView(std::views::all(std::forward<TFirst>(first)), std::views::all(std::forward<TSource>(source)));
}

template <std::ranges::viewable_range TSource>
auto EnumerateWithItemFirst(TSource&& source, ItemOf<TSource> first) {
  return UnionEnumerate(std::forward<TSource>(source), ToEnumerable(std::move(first)));
}

/// The first `count` items; all of them when `count` is 0 or less.
template <std::ranges::viewable_range TRange>
auto GetCount(TRange&& items, int count) {
  return std::views::take(std::forward<TRange>(items), count > 0 ? count : std::numeric_limits<int>::max());
}

/// Yields the removed items in the order they had in the list.
template <class T, class TPredicate>
auto CutOutAll(std::vector<T>& list, TPredicate predicate) {
  return CutOutView(list, std::move(predicate));
}

/// The named values of the enumeration whose bits are all set in `flags`, in ascending order.
template <class TEnum>
auto GetUniqueFlags(TEnum flags) {
  static constexpr auto kBits = [](TEnum value) { return static_cast<std::make_unsigned_t<TEnum>>(value); };
  std::vector<TEnum> declared;
  for (const auto& entry : EnumNames::Of<TEnum>().Entries()) declared.push_back(static_cast<TEnum>(entry.value));
  std::ranges::sort(declared, {}, kBits);
  return std::views::filter(std::move(declared),
                            [flags](TEnum value) { return (kBits(flags) & kBits(value)) == kBits(value); });
}

}  // namespace lk
