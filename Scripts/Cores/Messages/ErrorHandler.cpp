#include "Scripts/Cores/Messages/ErrorHandler.h"

#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Shared/ErrorPanel.h"

namespace lk {

void ErrorHandler::LogCallback(const LogEntry& entry) {
  if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) _unshown = entry;
}

void ErrorHandler::OnLateFrame(float /*delta*/) {
  if (!_unshown) return;
  Log::Guarded(this, [this] {
    OriginParts().GetPart<UIRoot>()->Open<ErrorPanel>({.Error = _unshown->message, .StackTrace = _unshown->stackTrace});
  });
  // Cleared last, so that an error raised by the opening does not open the panel again.
  _unshown.reset();
}

}  // namespace lk
