/*
 * Carries a coroutine's outcome to those who await it: the promise stores an error, Retire frees
 * the frame, and Finish then resumes the waiters.
 */
#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Cancellation.h"

namespace lk::detail {

TaskState::~TaskState() {
  if (!_error || _isObserved) return;
  try {
    std::rethrow_exception(_error);
  } catch (const CancelledError&) {
    return;
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void TaskState::RethrowError() {
  _isObserved = true;
  if (_error) std::rethrow_exception(_error);
}

void TaskState::Finish() {
  _isDone = true;
  while (!_waiters.empty()) {
    const std::coroutine_handle<> waiter = _waiters.front();
    // Taken off the list before it runs, since the resumed coroutine may add or remove waiters.
    _waiters.erase(_waiters.begin());
    waiter.resume();
  }
}

RunningTask::RunningTask(std::shared_ptr<TaskState> state, const Object* self)
    : _state(std::move(state)), _self(self ? self->weak_from_this().lock() : nullptr), _older(_newest) {
  if (_older) _older->_newer = this;
  _newest = this;
}

RunningTask::~RunningTask() {
  if (_older) _older->_newer = _newer;
  (_newer ? _newer->_older : _newest) = _older;
}

// Each destroy runs ~RunningTask, which unlinks the head, so the loop comes to an end.
void RunningTask::DestroyAll() {
  while (_newest) _newest->_coroutine.destroy();
}

void RunningTask::Retire() noexcept {
  // Destroying the frame destroys this object too, so the state moves to a local that outlives it.
  const std::shared_ptr<TaskState> state = std::move(_state);
  _coroutine.destroy();
  state->Finish();
}

}  // namespace lk::detail
