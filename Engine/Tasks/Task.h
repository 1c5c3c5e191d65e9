#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TaskState.h"

namespace lk {

template <class T>
class TaskSource;

namespace detail {
template <class T>
class TaskPromise;
}

/// A coroutine that starts at once, runs to its first wait and is resumed by the main loop.
///
/// The Task is only a view of the outcome: dropping it stops nothing, and only a token cancels. A member coroutine
/// keeps its object's memory until it ends. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  /// A task that is done already, with the default value.
  Task() = default;

  bool IsDone() const { return !_state || _state->IsDone(); }

  /// Lets the task run on unwatched: an error that escapes it is logged, a cancellation is silent.
  void Forget() && { _state.reset(); }

  /// The value of a task that is done, or its error thrown.
  T Result() const {
    if (_state) _state->RethrowError();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::default_initializable<T>) {
        if (!_state) return T();
      }
      return _state->value.value();
    }
  }

  auto operator co_await() const { return Awaiter(*this); }

 private:
  friend promise_type;
  friend TaskSource<T>;

  class Awaiter;

  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::TaskResult<T>> _state;
};

template <class T>
class Task<T>::Awaiter {
 public:
  explicit Awaiter(Task task) : _task(std::move(task)) {}
  Awaiter(const Awaiter&) = delete;
  ~Awaiter() {
    if (_waiter) _task._state->RemoveWaiter(_waiter);
  }

  bool await_ready() const { return _task.IsDone(); }
  void await_suspend(std::coroutine_handle<> waiter) { _task._state->AddWaiter(_waiter = waiter); }
  T await_resume() const { return _task.Result(); }

 private:
  Task _task;
  std::coroutine_handle<> _waiter;
};

/// A task finished by hand, which turns a callback into something to await. Copies share the task, and only the first
/// Complete or Cancel counts; it resumes the waiters before it returns.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->IsDone(); }

  template <class... Value>
  void Complete(Value&&... value) const {
    const auto state = _state;
    if (state->IsDone()) return;
    if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }

  void Cancel() const {
    const auto state = _state;
    if (state->IsDone()) return;
    state->SetError(std::make_exception_ptr(CancelledError()));
    state->Finish();
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

namespace detail {

template <class T>
class ReturningTask : public RunningTask {
 public:
  void return_value(T value) { static_cast<TaskResult<T>&>(*_state).value.emplace(std::move(value)); }

 protected:
  using RunningTask::RunningTask;
};

template <>
class ReturningTask<void> : public RunningTask {
 public:
  void return_void() {}

 protected:
  using RunningTask::RunningTask;
};

template <class T>
class TaskPromise : public ReturningTask<T> {
 public:
  TaskPromise() : ReturningTask<T>(std::make_shared<TaskResult<T>>(), nullptr) {}
  template <std::derived_from<Object> Self, class... Args>
  explicit TaskPromise(Self& self, Args&... /*args*/) : ReturningTask<T>(std::make_shared<TaskResult<T>>(), &self) {}

  Task<T> get_return_object() {
    this->_coroutine = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->_state));
  }
};

}  // namespace detail
}  // namespace lk
