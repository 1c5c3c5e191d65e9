#pragma once

#include <utility>

namespace lk {

/// A value on its way from one end to the other. It registers nowhere: its owner advances it from its own tick, and it
/// goes on counting past its duration.
template <class T>
class LerpTimer {
 public:
  LerpTimer() = default;
  LerpTimer(T begin, T target, float duration) : _begin(begin), _target(target), _duration(duration) {}

  virtual ~LerpTimer() = default;

  virtual T Value() const = 0;
  T Begin() const { return _begin; }
  T Target() const { return _target; }
  /// The progress, not clamped; 1 when there is no duration.
  float Time() const { return _duration > 0 ? _leftTime / _duration : 1; }
  bool IsDone() const { return _duration <= _leftTime; }

  void Update(float deltaTime) { _leftTime += deltaTime; }
  void SetAsDone() { _leftTime = _duration; }
  LerpTimer& Reset() {
    _leftTime = 0;
    return *this;
  }
  /// Runs back from where it is.
  LerpTimer& SwapValue() {
    std::swap(_begin, _target);
    _leftTime = _duration - _leftTime;
    return *this;
  }

  void ChangeBegin(T value) { _begin = value; }
  void ChangeTarget(T value) { _target = value; }
  void ChangeDuration(float value) { _duration = value; }

 private:
  T _begin{};
  T _target{};
  float _duration = 0;
  /// The time that has passed.
  float _leftTime = 0;
};

}  // namespace lk
