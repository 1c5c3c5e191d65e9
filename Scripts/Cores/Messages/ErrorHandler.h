#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class MainCore;

/// Shows every logged error and exception in the error panel, and tells the player in their own words, once a run,
/// when their progress cannot be saved.
class ErrorHandler final : public AMonoPart<MainCore> {
 private:
  void Enable() override { Log::Written().Add(this, &ErrorHandler::LogCallback); }
  void Disable() override { Log::Written().Remove(this, &ErrorHandler::LogCallback); }
  void OnLateFrame(float delta) override;

  void LogCallback(const LogEntry& entry);
  void TellTrouble();
  void TellNotice();
  /// Neither a fade nor a question, which would close the notice unread or hide it.
  bool IsCalm() const;
  /// A notice in the player's words, with the technical text, if any, one click away.
  void OpenNotice(std::string messageKey, std::vector<std::string> arguments, std::string details);

  /// An error can be logged from anywhere, even in the middle of drawing, so the panel opens at the frame's safe end.
  std::optional<LogEntry> _unshown;
};

}  // namespace lk
