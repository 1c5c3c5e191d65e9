#pragma once

#include "Engine/Core/Ref.h"

namespace lk {

class IOrigin;

/// A piece of an origin, which its siblings find by class or by interface. It is woken once for each origin it gets,
/// then switched on and off any number of times; the hooks run only on a real change.
class IPart : public virtual Object {
 public:
  bool IsEnabled() const { return _isLogicEnabled; }
  /// Whether the holder switches this part on together with the others.
  virtual bool IsEnableOnStart() const { return true; }

  void AwakePart(IOrigin& origin);
  void EnablePart();
  void DisablePart();

 protected:
  /// One-time set-up that needs the origin.
  virtual void OnAwake() {}
  virtual void Enable() {}
  virtual void Disable() {}

  const Ref<IOrigin>& UntypedOrigin() const { return _partOrigin; }

 private:
  friend class IOrigin;

  virtual void PrepareToEnable() {}

  Ref<IOrigin> _partOrigin;
  bool _isLogicEnabled = false;
};

}  // namespace lk
