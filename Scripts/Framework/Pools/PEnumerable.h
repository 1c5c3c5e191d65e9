#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace lk {

/// A read-only walk over someone else's list, which must outlive it. It goes by position and reads the count at each
/// step, so the list may change meanwhile and appended items are reached. With `TOut` (a `Ref` or a pointer) each item
/// is cast down: an empty one stays empty, one of another class throws `std::bad_cast`.
template <class TBase, class TOut = TBase>
class PEnumerable : public std::ranges::view_interface<PEnumerable<TBase, TOut>> {
 public:
  class Iterator {
   public:
    using value_type = TOut;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const std::vector<TBase>* list) : _list(list) {}

    TOut operator*() const { return Convert(_list->at(_index)); }
    Iterator& operator++() {
      ++_index;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++_index;
      return before;
    }
    bool operator==(const Iterator&) const = default;
    bool operator==(std::default_sentinel_t) const { return !_list || _index >= _list->size(); }

   private:
    const std::vector<TBase>* _list = nullptr;
    size_t _index = 0;
  };

  PEnumerable() = default;
  PEnumerable(const std::vector<TBase>& list) : _list(&list) {}
  PEnumerable(std::vector<TBase>&&) = delete;

  Iterator begin() const { return Iterator(_list); }
  std::default_sentinel_t end() const { return {}; }
  size_t size() const { return _list ? _list->size() : 0; }

 private:
  static TOut Convert(const TBase& item) {
    if constexpr (std::is_same_v<TBase, TOut>) {
      return item;
    } else {
      using Target = std::remove_reference_t<decltype(*std::declval<TOut>())>;
      return item ? TOut(&dynamic_cast<Target&>(*item)) : TOut();
    }
  }

  const std::vector<TBase>* _list = nullptr;
};

}  // namespace lk
