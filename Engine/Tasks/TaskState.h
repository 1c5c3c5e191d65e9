#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Object.h"

namespace lk::detail {

/// The outcome of a task and who waits for it. An error that nobody has looked at is logged when the state goes.
class TaskState {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  bool IsDone() const { return _isDone; }
  void SetError(std::exception_ptr error) { _error = std::move(error); }
  void RethrowError();
  /// Marks the task done and resumes its waiters at once.
  void Finish();

  void AddWaiter(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }
  void RemoveWaiter(std::coroutine_handle<> waiter) { std::erase(_waiters, waiter); }

 private:
  std::vector<std::coroutine_handle<>> _waiters;
  std::exception_ptr _error;
  bool _isDone = false;
  bool _isObserved = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

/// The part of a coroutine's promise that does not depend on its result. It lists the coroutine among the running
/// ones and keeps the memory of the object it is a member of.
class RunningTask {
 public:
  RunningTask(const RunningTask&) = delete;
  RunningTask& operator=(const RunningTask&) = delete;

  /// Destroys every unfinished coroutine without resuming it.
  static void DestroyAll();

  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept { return FinalAwaiter{this}; }
  void unhandled_exception() { _state->SetError(std::current_exception()); }

 protected:
  RunningTask(std::shared_ptr<TaskState> state, const Object* self);
  ~RunningTask();

  std::shared_ptr<TaskState> _state;
  std::coroutine_handle<> _coroutine;

 private:
  struct FinalAwaiter : std::suspend_always {
    explicit FinalAwaiter(RunningTask* finished) : task(finished) {}
    void await_suspend(std::coroutine_handle<> /*coroutine*/) const noexcept { task->Retire(); }
    RunningTask* task;
  };

  void Retire() noexcept;

  static inline RunningTask* _newest = nullptr;

  std::shared_ptr<const Object> _self;
  RunningTask* _older = nullptr;
  RunningTask* _newer = nullptr;
};

}  // namespace lk::detail
