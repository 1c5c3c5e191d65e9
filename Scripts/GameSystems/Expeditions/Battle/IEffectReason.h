#pragma once

namespace lk {

/// The cause of a hit: a card's use or a buff's firing. It lives as long as the call that deals the hit.
class IEffectReason {
 public:
  virtual ~IEffectReason() = default;
};

}  // namespace lk
