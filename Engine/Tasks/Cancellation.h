#pragma once

#include <exception>

#include "Engine/Core/Object.h"

namespace lk {

/// Thrown out of a wait whose token was cancelled. A task that ends with it is not reported.
class CancelledError : public std::exception {
 public:
  const char* what() const noexcept override { return "the task was cancelled"; }
};

/// Tells a wait to give up. Waits look at their token once a frame. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  /// A token that the object's destruction cancels.
  explicit CancellationToken(const Object& owner) : _owner(owner.Lifetime()) {}

  bool IsCancelled() const noexcept { return HasEnded(_source) || HasEnded(_owner); }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw CancelledError();
  }

  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;

  static bool HasEnded(Handle handle) noexcept { return handle.WasOpened() && !handle.IsAlive(); }

  Handle _source;
  Handle _owner;
};

/// Hands out tokens and cancels them, at the latest in its destructor. It is reusable: tokens taken after a Cancel
/// belong to the next round.
class CancellationSource {
 public:
  CancellationSource() = default;
  /// The owner's destruction cancels the tokens too.
  explicit CancellationSource(const Object& owner) : _token(owner) {}
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;
  ~CancellationSource() { Cancel(); }

  CancellationToken Token() {
    if (!_token._source.IsAlive()) _token._source = Handle::Open();
    return _token;
  }
  void Cancel() const noexcept { _token._source.Close(); }
  /// Cancels the running flow and gives the token of the one that replaces it.
  CancellationToken Restart() {
    Cancel();
    return Token();
  }

 private:
  CancellationToken _token;
};

}  // namespace lk
