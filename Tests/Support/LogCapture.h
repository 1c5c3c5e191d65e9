#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"

namespace lk {

/// Collects what is logged while it exists. Errors that the test has not taken fail it when the capture goes.
class LogCapture final : public virtual Object {
 public:
  LogCapture();
  ~LogCapture() override;

  /// Removes the entries that contain the text, at any level, and tells how many there were.
  int Take(std::string_view text);
  const std::vector<LogEntry>& Entries() const { return _entries; }

 private:
  std::vector<LogEntry> _entries;
};

}  // namespace lk
