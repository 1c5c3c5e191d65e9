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
        [](IPart& part) -> void* { return (dynamic_cast<TAlso*>(&part) && ...) ? dynamic_cast<T*>(&part) : nullptr; },
        OriginOf<T>());
    return *query;
  }

  using Cast = void* (*)(IPart& part);
  explicit PartQuery(Cast cast, const void* origin = nullptr) : _cast(cast), _origin(origin) {}

  /// The address of the part's `T`, or null.
  void* Apply(IPart& part, size_t partClass);
  /// Stands for a class of origins, which need not be complete.
  template <class TOrigin>
  static const void* OriginTag() {
    static constexpr char kTag = 0;
    return &kTag;
  }
  /// False only when the query is for a class of parts that belong to another class of origin than `origin`'s tag.
  bool MayFindPartOf(const void* origin) const { return !_origin || !origin || _origin == origin; }

 private:
  struct Answer {
    bool isKnown = false;
    bool isMatch = false;
    std::ptrdiff_t offset = 0;
  };

  /// A part class names its origin's class; an interface, which a part of any origin may have, names none.
  template <class T>
  static const void* OriginOf() {
    if constexpr (requires { typename T::OriginClass; }) return OriginTag<typename T::OriginClass>();
    return nullptr;
  }

  Cast _cast;
  const void* _origin;
  std::vector<Answer> _answers;
};

}  // namespace lk
