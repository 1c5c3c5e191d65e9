#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lk {

/// The names of a scoped enumeration's values, taken from the compiler so that nobody lists them twice.
/// It sees the values -1 to 128, the multiples of 50 up to 300 and the powers of two.
class EnumNames {
 public:
  struct Entry {
    std::string_view name;
    std::int64_t value;
  };

  template <class E>
  static const EnumNames& Of() {
    static const EnumNames names(Spell<E>(std::make_integer_sequence<int, kCandidates>()));
    return names;
  }

  std::span<const Entry> Entries() const { return _entries; }
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
  /// Empty for a value without a name.
  std::string_view NameOf(std::int64_t value) const;

 private:
  static constexpr int kCandidates = 157;

  static constexpr int Candidate(int index) {
    if (index < 130) return index - 1;
    return index < 134 ? (index - 127) * 50 : 1 << (index - 126);
  }

  template <auto... kValues>
  static const char* Signature() {
    return __PRETTY_FUNCTION__;
  }
  template <class E, int... kIndices>
  static const char* Spell(std::integer_sequence<int, kIndices...> /*indices*/) {
    return Signature<static_cast<E>(Candidate(kIndices))...>();
  }

  explicit EnumNames(std::string_view signature);

  std::vector<Entry> _entries;
};

template <class E>
std::string_view EnumName(E value) {
  return EnumNames::Of<E>().NameOf(static_cast<std::int64_t>(value));
}

}  // namespace lk
