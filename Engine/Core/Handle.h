#pragma once

#include <cstdint>

namespace lk {

/// Names one lifetime. It can be copied freely and outlive its subject: it then simply tests dead.
/// References, listeners and cancellation tokens are all built on it.
class Handle {
 public:
  /// Begins a lifetime, which lasts until Close.
  static Handle Open();
  /// Ends the lifetime for every copy of this handle.
  void Close() const noexcept;

  bool IsAlive() const noexcept { return _slot != 0 && _generations[_slot] == _generation; }
  /// False only for a default-made handle.
  bool WasOpened() const noexcept { return _slot != 0; }
  std::uint64_t Id() const noexcept { return std::uint64_t{_slot} << 32U | _generation; }

  bool operator==(const Handle&) const = default;

 private:
  static inline std::uint32_t* _generations = nullptr;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace lk
