#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Scripts/Framework/PartSystem/IPart.h"

namespace lk {

/// Answers "is this part a T, and where?" with one table look-up. The place of a base within an object depends only on
/// the object's class, so the slow dynamic_cast is made once for each pair of classes.
class PartQuery {
 public:
  /// A small number that stands for the part's run-time class.
  static size_t ClassOf(const IPart& part);

  /// Matches the parts that are a `T` and also every one of `TAlso`.
  template <class T, class... TAlso>
  static PartQuery& For() {
    static Immortal<PartQuery> query(
        [](IPart& part) -> void* { return (dynamic_cast<TAlso*>(&part) && ...) ? dynamic_cast<T*>(&part) : nullptr; });
    return *query;
  }

  using Cast = void* (*)(IPart& part);
  explicit PartQuery(Cast cast) : _cast(cast) {}

  /// The address of the part's `T`, or null.
  void* Apply(IPart& part, size_t partClass);

 private:
  struct Answer {
    bool isKnown = false;
    bool isMatch = false;
    std::ptrdiff_t offset = 0;
  };

  Cast _cast;
  std::vector<Answer> _answers;
};

}  // namespace lk
