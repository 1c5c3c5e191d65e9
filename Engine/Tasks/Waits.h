#pragma once

#include <coroutine>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Tasks/Task.h"

namespace lk {

enum class WaitPhase { Update, EndOfFrame };

/// A wait that the main loop looks at once a frame, oldest first. It throws CancelledError once its token is cancelled.
/// It lives in the waiting coroutine, so waiting allocates nothing.
class [[nodiscard]] FrameWait {
 public:
  FrameWait(const FrameWait&) = delete;
  FrameWait& operator=(const FrameWait&) = delete;

  /// Resumes the coroutines whose wait is over. Waits begun meanwhile are left for the next call.
  static void ResumeDue(WaitPhase phase);

  bool await_ready() { return _token.IsCancelled() || (_phase == WaitPhase::Update && IsOver()); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const;

 protected:
  explicit FrameWait(CancellationToken token, WaitPhase phase = WaitPhase::Update) : _token(token), _phase(phase) {}
  ~FrameWait();

  virtual bool IsOver() = 0;

 private:
  bool IsDue() noexcept;

  CancellationToken _token;
  WaitPhase _phase;
  std::coroutine_handle<> _waiter;
  std::exception_ptr _error;
};

/// `co_await NextFrame()` goes on in the next frame, after the components' OnFrame.
class NextFrame final : public FrameWait {
 public:
  explicit NextFrame(CancellationToken token = {}) : FrameWait(token) {}

 private:
  bool IsOver() override { return Clock::Frame() > _frame; }

  std::uint64_t _frame = Clock::Frame();
};

/// Goes on when the current frame has been laid out and drawn.
class EndOfFrame final : public FrameWait {
 public:
  explicit EndOfFrame(CancellationToken token = {}) : FrameWait(token, WaitPhase::EndOfFrame) {}

 private:
  bool IsOver() override { return true; }
};

/// Goes on after some seconds of game time, in the next frame at the earliest.
class Delay final : public FrameWait {
 public:
  explicit Delay(float seconds, CancellationToken token = {}) : FrameWait(token), _end(Clock::Now() + seconds) {}

 private:
  bool IsOver() override { return Clock::Frame() > _frame && !(Clock::Now() < _end); }

  double _end;
  std::uint64_t _frame = Clock::Frame();
};

/// Goes on as soon as a condition holds, without waiting if it holds already.
template <class Condition>
class WaitUntil final : public FrameWait {
 public:
  explicit WaitUntil(Condition condition, CancellationToken token = {})
      : FrameWait(token), _condition(std::move(condition)) {}

 private:
  bool IsOver() override { return _condition(); }

  Condition _condition;
};

/// Ends when all the tasks have ended, with the first error among them. Further errors are logged.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace lk
