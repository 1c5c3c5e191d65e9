#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Core/Format.h"

namespace lk {

enum class LogLevel { Information, Warning, Assert, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Information;
  std::string message;
  /// Filled from Assert upwards.
  std::string stackTrace;
  /// The object the entry is about, if any.
  Ref<const Object> context;
};

/// The log stream. Every entry goes to stderr, starting with its level, and then to the listeners. Logging never
/// throws.
namespace Log {

void Write(LogLevel level, std::string_view message, const Object* context = nullptr) noexcept;

inline void Information(std::string_view message, const Object* context = nullptr) noexcept {
  Write(LogLevel::Information, message, context);
}
inline void Warning(std::string_view message, const Object* context = nullptr) noexcept {
  Write(LogLevel::Warning, message, context);
}
inline void Error(std::string_view message, const Object* context = nullptr) noexcept {
  Write(LogLevel::Error, message, context);
}
inline void Assert(bool condition, std::string_view message, const Object* context = nullptr) noexcept {
  if (!condition) Write(LogLevel::Assert, message, context);
}
void Exception(const std::exception& error, const Object* context = nullptr) noexcept;

/// An error's type and message.
std::string TextOf(const std::exception& error);

Event<const LogEntry&>& Written();

/// Runs a function and logs what it throws. Tells whether it ran to its end.
template <class Function>
bool Guarded(const Object* context, Function&& function) {
  const Ref<const Object> subject = context;
  try {
    std::forward<Function>(function)();
    return true;
  } catch (const std::exception& error) {
    Exception(error, subject.Get());
    return false;
  }
}

}  // namespace Log
}  // namespace lk
