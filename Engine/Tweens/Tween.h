#pragma once

#include <memory>

#include "Engine/Core/Callback.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Ease.h"

namespace lk {

class TweenNode;

/// What cancelling an await does to its tween.
enum class OnCancel {
  /// The tween stops where it is, and the await throws CancelledError.
  Kill,
  /// The tween jumps to its end, and the await returns as usual.
  Complete,
};

/// A handle to a running animation; the functions in Tweens.h start one. Copies are cheap, and dropping them stops
/// nothing. On an empty handle, or once the tween has ended, every operation does nothing.
///
/// A tween whose target is destroyed ends quietly, without its callbacks. An error in a callback is logged.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenNode>& node) : _node(node) {}

  /// OutQuad unless set. A sequence has no ease of its own.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetDelay(float seconds) const;
  /// How many times it plays, each from the same start value.
  Tween SetLoops(int loops) const;
  /// Runs at the end of every loop, the last included. Killing the tween from it stops it on a whole loop.
  Tween OnLoopEnd(Callback<void()> callback) const;
  Tween OnComplete(Callback<void()> callback) const;

  bool IsActive() const;
  /// Jumps to the end and runs the callbacks on the way. An endless tween ends with its current loop.
  void Complete() const;
  /// Stops where it is, without callbacks.
  void Kill() const;

  /// Ends when the tween has, for whatever reason. Like every wait, it notices a cancellation in the next frame at the
  /// latest, and the tween does not move in between.
  Task<> Await(CancellationToken token = {}, OnCancel onCancel = OnCancel::Kill) const;

 private:
  friend class Sequence;

  std::weak_ptr<TweenNode> _node;
};

/// Tweens on a common time line. Fill it in the frame that made it, with tweens whose own set-up is finished.
/// It passes over a tween whose target is destroyed, and ends quietly when all its targets are.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// Plays the tween after everything added so far.
  Sequence Append(const Tween& tween) const;
  /// Plays the tween together with the one appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendDelay(float seconds) const;
  Sequence AppendCallback(Callback<void()> callback) const;
};

}  // namespace lk
