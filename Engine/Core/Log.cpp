/*
 * Builds an entry for each message, prints it to stderr and passes it to the listeners. The
 * exceptions that this raises stop in Write.
 */
#include "Engine/Core/Log.h"

#include <array>
#include <cstdio>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/StackTrace.h"
#include "Engine/Core/TypeName.h"

namespace lk::Log {
namespace {

void Print(const LogEntry& entry) {
  // In the order of LogLevel, whose value is the index.
  constexpr std::array kLevels{"information", "warning", "assert", "error", "exception"};
  const std::string context = entry.context ? Format(" ({})", entry.context->DebugName()) : "";
  const std::string text =
      Format("[{}] {}{}\n{}", kLevels.at(static_cast<size_t>(entry.level)), entry.message, context, entry.stackTrace);
  std::fputs(text.c_str(), stderr);
}

}  // namespace

void Write(LogLevel level, std::string_view message, const Object* context) noexcept {
  try {
    const LogEntry entry{level, std::string(message), level >= LogLevel::Assert ? CaptureStackTrace() : "", context};
    // Printing comes first, so the entry is on stderr even if a listener throws.
    Print(entry);
    Written().Invoke(entry);
  } catch (const std::exception& error) {
    // Printed directly, since another Write would call the failing listener again.
    std::fprintf(stderr, "[exception] a log listener failed: %s\n", error.what());
  }
}

void Exception(const std::exception& error, const Object* context) noexcept {
  Write(LogLevel::Exception, TextOf(error), context);
}

std::string TextOf(const std::exception& error) { return Format("{}: {}", TypeName(typeid(error)), error.what()); }

Event<const LogEntry&>& Written() {
  // Never destroyed, so other statics can still log while they are torn down.
  static Immortal<Event<const LogEntry&>> written;
  return *written;
}

}  // namespace lk::Log
