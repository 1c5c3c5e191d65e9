#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/PartSystem/PartQuery.h"

namespace lk {

template <class T>
class PartRange;

/// The registry of an origin's parts, in the order they came. A part is found by its class, by any base class and by
/// any interface; a destroyed one is never found. The holder lives exactly as long as its origin.
class APartHolder {
 public:
  APartHolder(const APartHolder&) = delete;
  APartHolder& operator=(const APartHolder&) = delete;

  /// The first part that is a T, or an empty reference.
  template <class T>
  Ref<T> GetPart() const {
    Serial from = 0;
    return static_cast<T*>(FindAfter(from, PartQuery::For<T>()));
  }

  template <class T>
  bool TryGetPart(Ref<T>& part) const {
    part = GetPart<T>();
    return static_cast<bool>(part);
  }

  template <class T>
  PartRange<T> GetParts() const {
    return {*this, PartQuery::For<T>()};
  }

  template <class TInterface>
  PartRange<TInterface> GetPartsWithInterface() const {
    return GetParts<TInterface>();
  }

  /// The parts that are both, seen as the interface.
  template <class T, class TInterface>
  PartRange<TInterface> GetPartsWithInterface() const {
    return {*this, PartQuery::For<TInterface, T>()};
  }

  bool IsEnabled() const { return _isEnabled; }

  /// Asked for more parts whenever a search that they could answer runs out of matches: it adds some and answers true,
  /// or answers false when it has none left. The search goes on among the new parts, so that parts made late are found
  /// as if they had been there from the start. Empty by default.
  void SetSupplier(Callback<bool()> supplier) { _supplier = std::move(supplier); }
  /// Switches on, in order, each part that enables on start at the moment it is reached.
  void Enable();
  void Disable();

 protected:
  /// `originTag` is the `PartQuery::OriginTag` of the origin's class, where its parts are all of one class of origin.
  explicit APartHolder(IOrigin& origin, const void* originTag = nullptr) : _origin(origin), _originTag(originTag) {}
  ~APartHolder() = default;

  IOrigin& Origin() const { return _origin; }

  /// Lists the part, wakes it and, in an enabled holder, switches it on. `ownership` is kept until its removal.
  void AddPart(IPart& part, std::shared_ptr<IPart> ownership = {});
  /// Takes one listing of the part away and switches it off.
  void RemovePart(IPart& part);
  void Register(IPart& part, std::shared_ptr<IPart> ownership = {});

 private:
  template <class>
  friend class PartRange;

  using Serial = std::uint64_t;

  struct Entry {
    Ref<IPart> part;
    size_t partClass;
    Serial serial;
    std::shared_ptr<IPart> ownership;
  };

  /// The next match registered after `position`, which moves on to it. Null when there is none.
  void* FindAfter(Serial& position, PartQuery& query) const;
  Handle Lifetime() const;

  IOrigin& _origin;
  const void* _originTag;
  std::vector<Entry> _parts;
  Callback<bool()> _supplier;
  Serial _lastSerial = 0;
  bool _isEnabled = false;
};

/// A walk over the live list of a holder's parts that allocates nothing. Parts may come and go meanwhile: an added one
/// is reached, a removed one is not, and none is passed over. It ends early when the origin is destroyed.
template <class T>
class PartRange : public std::ranges::view_interface<PartRange<T>> {
 public:
  class Iterator {
   public:
    using value_type = Ref<T>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const PartRange& range)
        : _holder(range._holder), _lifetime(range._lifetime), _query(range._query) {
      ++*this;
    }

    Ref<T> operator*() const { return _current; }
    Iterator& operator++() {
      void* found = _lifetime.IsAlive() ? _holder->FindAfter(_position, *_query) : nullptr;
      _current = static_cast<T*>(found);
      if (!found) _position = 0;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return _position == other._position; }

   private:
    const APartHolder* _holder = nullptr;
    Handle _lifetime;
    PartQuery* _query = nullptr;
    APartHolder::Serial _position = 0;
    Ref<T> _current;
  };

  PartRange(const APartHolder& holder, PartQuery& query)
      : _holder(&holder), _lifetime(holder.Lifetime()), _query(&query) {}

  Iterator begin() const { return Iterator(*this); }
  Iterator end() const { return {}; }

 private:
  const APartHolder* _holder;
  Handle _lifetime;
  PartQuery* _query;
};

}  // namespace lk
