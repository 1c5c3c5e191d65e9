#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"

namespace lk {

class SceneObject;

/// A piece of behaviour on a scene object, which owns it.
///
/// The hooks run in this order, and an error in one is logged without stopping the others:
///  - OnCreated, once, when the object enters a scene, active or not, with all fields read. Children come before
///    their parent, so whatever lies below is ready.
///  - OnEnabled, whenever the component becomes live; parents come before their children.
///  - OnFirstFrame once, then OnFrame and OnLateFrame in every frame in which it is live.
///  - OnDisabled, whenever it stops being live, which includes the destruction of its object.
///  - OnDestroyed, once. References to the dying objects still work here, and test false right afterwards.
/// A component of a template gets no hooks; its copies do.
class Component : public virtual Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Throws EmptyReferenceError once the object is destroyed.
  SceneObject& Owner() const { return *_owner; }

  /// The component's own switch; "Enabled" in a template.
  bool IsComponentEnabled() const { return _isEnabled; }
  void SetComponentEnabled(bool isEnabled);
  /// Enabled, on an object that is active in a scene.
  bool IsLive() const { return _isLive; }

  /// Cancelled when the component is destroyed. Timed routines wait with it.
  CancellationToken DestroyToken() const { return CancellationToken(*this); }

  /// Describe, with the component's own switch in front.
  void DescribeWithSwitch(Fields& fields);
  std::string DebugName() const override;

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class SceneGraph;
  friend class SceneObject;

  // Private, so that only a component without an override gets here; it is then left out of later frames.
  virtual void OnFrame(float /*delta*/) { _wantsFrames = false; }
  virtual void OnLateFrame(float /*delta*/) { _wantsLateFrames = false; }

  using Object::EndLifetime;
  void Create();
  void RefreshLiveness();
  void NotifyDestroyed();

  Ref<SceneObject> _owner;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isScheduled = false;
  bool _hadFirstFrame = false;
  bool _wantsFrames = true;
  bool _wantsLateFrames = true;
};

}  // namespace lk
