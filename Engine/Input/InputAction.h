#pragma once

#include <string>
#include <vector>

#include "Engine/Input/Key.h"

namespace lk {

class Fields;

/// A command and the keys bound to it, authored as `{Keys: [Escape, MouseRight]}`. It starts
/// disabled, and changes only when `Input::UpdateActions` is called.
class InputAction {
 public:
  InputAction() = default;
  explicit InputAction(std::vector<Key> keys) : _keys(std::move(keys)) {}

  void Enable() { _isEnabled = true; }
  void Disable() { _isEnabled = false; }
  bool IsEnabled() const { return _isEnabled; }

  /// Whether the action is enabled and one of its keys is held.
  bool IsInProgress() const;

  const std::vector<Key>& Keys() const { return _keys; }
  /// The names of its keys, as in "Escape, MouseRight".
  std::string ToString() const;

  void Describe(Fields& fields);

 private:
  std::vector<Key> _keys;
  bool _isEnabled = false;
};

}  // namespace lk
