/*
 * Keeps one list of suspended waits per phase. await_suspend enters a wait, ResumeDue walks the
 * list in order of entry, and await_resume then returns or throws inside the coroutine. WhenAll
 * awaits tasks instead and merges their outcomes.
 */
#include "Engine/Tasks/Waits.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

namespace lk {
namespace {

/// A wait that has ended leaves a null behind, so that a walk in progress keeps its place.
std::vector<FrameWait*>& WaitsOf(WaitPhase phase) {
  static Immortal<std::array<std::vector<FrameWait*>, 2>> waits;
  return (*waits)[static_cast<size_t>(phase)];
}

}  // namespace

FrameWait::~FrameWait() {
  if (_waiter) std::ranges::replace(WaitsOf(_phase), this, nullptr);
}

void FrameWait::ResumeDue(WaitPhase phase) {
  std::vector<FrameWait*>& waits = WaitsOf(phase);
  // The count is fixed up front and slots are reached by index, because a resumed coroutine may
  // append waits and reallocate the vector.
  for (size_t i = 0, count = waits.size(); i < count; ++i) {
    // Slot and _waiter are cleared before the resume, which may destroy the wait.
    if (waits[i] && waits[i]->IsDue()) std::exchange(std::exchange(waits[i], nullptr)->_waiter, nullptr).resume();
  }
  std::erase(waits, nullptr);
}

void FrameWait::await_suspend(std::coroutine_handle<> waiter) {
  WaitsOf(_phase).push_back(this);
  _waiter = waiter;
}

void FrameWait::await_resume() const {
  _token.ThrowIfCancelled();
  if (_error) std::rethrow_exception(_error);
}

bool FrameWait::IsDue() noexcept {
  try {
    return _token.IsCancelled() || IsOver();
  } catch (...) {
    // Kept for await_resume, so that a throwing condition fails its own coroutine and not the
    // walk.
    _error = std::current_exception();
    return true;
  }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr failure;
  bool isCancelled = false;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const CancelledError&) {
      isCancelled = true;
    } catch (const std::exception& error) {
      if (failure) {
        Log::Exception(error);
      } else {
        failure = std::current_exception();
      }
    }
  }
  // A failure outranks a cancellation: three tasks that end cancelled, with error A and with error
  // B log B and throw A.
  if (failure) std::rethrow_exception(failure);
  if (isCancelled) throw CancelledError();
}

}  // namespace lk
