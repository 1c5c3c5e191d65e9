/*
 * Keeps a copy of each log entry until a test takes it or the destructor judges it.
 */
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace lk {

LogCapture::LogCapture() {
  Log::Written().Add(this, [this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() {
  for (const LogEntry& entry : _entries) {
    if (entry.level >= LogLevel::Assert) ADD_FAILURE() << "Unexpected error in the log: " << entry.message;
  }
}

// Matches any part of a message, case included; an empty text takes every entry.
int LogCapture::Take(std::string_view text) {
  return static_cast<int>(
      std::erase_if(_entries, [text](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

}  // namespace lk
