#include "Scripts/Cores/Messages/ErrorHandler.h"

#include "Engine/Platform/Application.h"

#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Shared/ErrorPanel.h"

namespace lk {

void ErrorHandler::LogCallback(const LogEntry& entry) {
  if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) _unshown = entry;
}

void ErrorHandler::OnLateFrame(float /*delta*/) {
  if (!_unshown) return;
  const LogEntry entry = *_unshown;
  const bool isShown = Log::Guarded(this, [&] {
    OriginParts().GetPart<UIRoot>()->Open<ErrorPanel>({.Error = entry.message, .StackTrace = entry.stackTrace});
  });
  // Without the panel the player would be left with whatever is on screen, perhaps nothing at all.
  if (!isShown) Application::QuitWithError(entry.message);
  // Cleared last, so that an error raised by the opening does not open the panel again.
  _unshown.reset();
}

}  // namespace lk
