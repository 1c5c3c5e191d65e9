#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tweens/Tween.h"

namespace lk {

/// The timing behind a `Tween`: delay, loops and callbacks. It is owned by the animator or by its sequence, and
/// whoever calls it holds it for the call, because any callback may end it.
class TweenNode {
 public:
  struct Options {
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float delay = 0;
    /// Negative for no end.
    int loops = 1;
    Callback<void()> onLoopEnd;
    Callback<void()> onComplete;
    CancellationToken token;
    OnCancel onCancel = OnCancel::Kill;
  };

  virtual ~TweenNode() = default;

  Options& GetOptions() { return _options; }
  bool IsActive() const { return _state == State::Running && !IsOrphaned(); }
  /// Seconds from start to end. An endless tween counts as one loop.
  double Length() const;

  /// Plays on to `time`, counted from the start. Infinity plays to the end.
  void PlayTo(double time);
  void Complete();
  void Kill();
  /// Ends the tween if whoever awaits it has given up.
  void HeedCancellation();

 protected:
  virtual double LoopLength() const = 0;
  virtual void Show(double timeInLoop) = 0;
  virtual void BeginLoop() {}

  void AddTarget(Ref<const Object> target) { _targets.push_back(target); }
  bool IsRunning() const { return _state == State::Running; }

 private:
  friend class SequenceNode;
  enum class State { Running, Completed, Killed };

  bool IsOrphaned() const;
  void EndLoop(bool isLast);
  void Restart();

  Options _options;
  std::vector<Ref<const Object>> _targets;
  State _state = State::Running;
  int _loopsDone = 0;
};

/// Changes one value.
class ValueNode final : public TweenNode {
 public:
  /// Takes the eased progress.
  using Apply = std::function<void(float)>;

  ValueNode(Ref<const Object> target, float duration, Apply apply);

 private:
  double LoopLength() const override { return _duration; }
  void Show(double timeInLoop) override;

  double _duration;
  Apply _apply;
};

/// Plays other nodes on a common time line.
class SequenceNode final : public TweenNode {
 public:
  /// Adds a node that starts where the last delay ended.
  void Join(std::shared_ptr<TweenNode> node);
  void AppendDelay(float seconds);

 private:
  struct Entry {
    double start;
    std::shared_ptr<TweenNode> node;
  };

  double LoopLength() const override { return _length; }
  void Show(double timeInLoop) override;
  void BeginLoop() override;

  std::vector<Entry> _entries;
  double _lastStart = 0;
  double _length = 0;
};

}  // namespace lk
