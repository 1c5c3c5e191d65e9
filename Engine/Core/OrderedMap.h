#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lk {

/// A map that keeps insertion order, for whatever is shown, drawn from at random or saved. Keys need only `==`:
/// the game's maps hold a few dozen entries, where a plain search beats hashing. Changing it invalidates iterators.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// The key's value, or null.
  template <class K = Key>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K = Key>
  const Value* Find(const K& key) const {
    for (const value_type& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K = Key>
  bool Contains(const K& key) const {
    return Find(key) != nullptr;
  }
  template <class K = Key>
  Value ValueOr(const K& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  /// Adds a default value when the key is new.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value()).second;
  }
  /// Adds or replaces; a replaced entry keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }
  /// Throws std::invalid_argument when the key is there already.
  Value& Add(Key key, Value value) {
    if (Contains(key)) throw std::invalid_argument("the map already holds this key");
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }

  template <class K = Key>
  bool Remove(const K& key) {
    const auto entry = std::ranges::find_if(_entries, [&](const value_type& each) { return each.first == key; });
    if (entry == _entries.end()) return false;
    _entries.erase(entry);
    return true;
  }
  /// The predicate receives the key-value pair.
  template <class Predicate>
  size_t RemoveIf(Predicate predicate) {
    return std::erase_if(_entries, predicate);
  }

  void clear() { _entries.clear(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> _entries;
};

}  // namespace lk
