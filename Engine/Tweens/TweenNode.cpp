/*
 * Plays nodes by the time since their start, not by steps. PlayTo takes off the delay, shows the
 * current loop and closes each loop that has passed, so a long frame still runs every loop's end
 * in order. Values ease and apply their progress, while sequences pass the time on to their
 * entries. Callbacks may kill a node midway, so its state is checked again after each Show.
 */
#include "Engine/Tweens/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"

namespace lk {
namespace {

// Stands for the end of a loop, however long, and stays infinite when a delay or start is
// subtracted.
constexpr double kEnd = std::numeric_limits<double>::infinity();

/// A distance over a speed of zero, like any other nonsense, takes no time rather than for ever.
double Seconds(float value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

// An endless tween counts as one loop, which decides where a sequence places what follows.
double TweenNode::Length() const { return Seconds(_options.delay) + LoopLength() * std::max(_options.loops, 1); }

void TweenNode::PlayTo(double time) {
  if (IsOrphaned()) Kill();
  time -= Seconds(_options.delay);
  while (IsRunning() && time >= 0) {
    const double length = LoopLength();
    // With loops of 2 seconds, time 5 closes two loops and shows the third at 1.
    const double timeInLoop = time - _loopsDone * length;
    const bool isOver = timeInLoop >= length;
    Show(isOver ? kEnd : timeInLoop);
    if (!isOver || !IsRunning()) return;

    const bool isEndless = _options.loops < 0;
    // An endless tween stops only when completed, or when its loops have no length and this would
    // go round for ever.
    EndLoop(isEndless ? time == kEnd || length == 0 : _loopsDone + 1 >= _options.loops);
  }
}

void TweenNode::HeedCancellation() {
  if (!_options.token.IsCancelled()) return;
  _options.onCancel == OnCancel::Complete ? Complete() : Kill();
}

void TweenNode::Complete() { PlayTo(kEnd); }

void TweenNode::Kill() { _state = State::Killed; }

bool TweenNode::IsOrphaned() const {
  // A node without targets, such as a sequence of callbacks, is not orphaned.
  return !_targets.empty() && std::ranges::none_of(_targets, [](const auto& target) { return bool(target); });
}

void TweenNode::EndLoop(bool isLast) {
  ++_loopsDone;
  // Set before the callbacks, so completing the tween from one of them does not play it again.
  if (isLast) _state = State::Completed;
  Log::Guarded(nullptr, _options.onLoopEnd);
  if (isLast) {
    Log::Guarded(nullptr, _options.onComplete);
  } else {
    BeginLoop();
  }
}

void TweenNode::Restart() {
  // An entry killed on its own stays dead when its sequence loops.
  if (_state == State::Killed) return;
  _state = State::Running;
  _loopsDone = 0;
  BeginLoop();
}

ValueNode::ValueNode(Ref<const Object> target, float duration, Apply apply)
    : _duration(Seconds(duration)), _apply(std::move(apply)) {
  AddTarget(target);
}

void ValueNode::Show(double timeInLoop) {
  const auto progress = timeInLoop == kEnd ? 1 : static_cast<float>(timeInLoop / _duration);
  const float eased = ApplyEase(GetOptions().ease, progress, GetOptions().overshoot);
  // An error while applying ends the tween, so it does not recur each frame.
  if (!Log::Guarded(nullptr, [&] { _apply(eased); })) Kill();
}

void SequenceNode::Join(std::shared_ptr<TweenNode> node) {
  for (const auto& target : node->_targets) AddTarget(target);
  // The length is read once, so later changes to the node's delay or loops would not move what
  // follows.
  _length = std::max(_length, _lastStart + node->Length());
  _entries.push_back({_lastStart, std::move(node)});
}

void SequenceNode::AppendDelay(float seconds) {
  _length += Seconds(seconds);
  _lastStart = _length;
}

void SequenceNode::Show(double timeInLoop) {
  // By index and by copy: a callback may add to the sequence.
  for (size_t i = 0; i < _entries.size() && IsRunning(); ++i) {
    const Entry entry = _entries[i];
    // An entry whose start lies ahead gets a negative time and stays still.
    entry.node->PlayTo(timeInLoop - entry.start);
  }
}

void SequenceNode::BeginLoop() {
  for (const Entry& entry : _entries) entry.node->Restart();
}

}  // namespace lk
