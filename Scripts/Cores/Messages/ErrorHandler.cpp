#include "Scripts/Cores/Messages/ErrorHandler.h"

#include "Engine/Platform/Application.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Shared/ErrorPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {
namespace {

/// What the player can do about it, in the words of the text tables.
std::string_view AdviceKey(std::error_code reason) {
  constexpr int kQuotaExceeded = EDQUOT;
  if (reason == std::errc::no_space_on_device || reason.value() == kQuotaExceeded) return "storage_full";
  const bool isRefused = reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
                         reason == std::errc::read_only_file_system;
  return isRefused ? "storage_rights" : "storage_other";
}

std::string_view MessageKey(DataFolder::TroubleKind kind) {
  switch (kind) {
    case DataFolder::TroubleKind::NotOwned:
      return "storage_not_owned";
    case DataFolder::TroubleKind::Lost:
      return "storage_trouble";
    case DataFolder::TroubleKind::Picture:
      return "storage_picture";
  }
  return "storage_trouble";
}

}  // namespace

void ErrorHandler::LogCallback(const LogEntry& entry) {
  const bool isFault = entry.level == LogLevel::Error || entry.level == LogLevel::Exception;
  if (isFault && !DataFolder::IsPlayersFileTrouble(entry.message)) _unshown = entry;
}

void ErrorHandler::OnLateFrame(float /*delta*/) {
  TellTrouble();
  TellNotice();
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

// A failure that costs progress is told in the player's words, with the technical details one click away. A fade or a
// swap would close the notice unread, and a question would hide it, so it waits for a calm moment.
void ErrorHandler::TellTrouble() {
  const DataFolder::StorageTrouble* untold = DataFolder::UntoldTrouble();
  if (!untold) return;
  // The notice tells this failure, and offers its details.
  if (_unshown && _unshown->message.find(untold->Details) != std::string::npos) _unshown.reset();
  if (!IsCalm()) return;
  const DataFolder::StorageTrouble trouble = *DataFolder::TakeUntoldTrouble();
  OpenNotice(std::string(MessageKey(trouble.Kind)),
             {trouble.Folder.string(), LocShortcuts::GetLoc(Origin(), AdviceKey(trouble.Reason))}, trouble.Details);
}

bool ErrorHandler::IsCalm() const {
  return !OriginParts().GetPart<FadePanel>()->IsOpened() && !OriginParts().GetPart<UIRoot>()->IsOpened<MessagePanel>();
}

void ErrorHandler::TellNotice() {
  if (!IsCalm()) return;
  const std::optional<DataFolder::Notice> notice = DataFolder::TakeUntoldNotice();
  if (!notice) return;
  std::vector<std::string> arguments;
  for (const auto& [text, isTextKey] : notice->Arguments) {
    arguments.push_back(isTextKey ? LocShortcuts::GetLoc(Origin(), text) : text);
  }
  OpenNotice(notice->MessageKey, std::move(arguments), notice->Details);
}

void ErrorHandler::OpenNotice(std::string messageKey, std::vector<std::string> arguments, std::string details) {
  const Ref<ErrorHandler> self = this;
  Callback<void()> showDetails = [self, details] {
    if (self) self->OriginParts().GetPart<UIRoot>()->Open<ErrorPanel>({.Error = details});
  };
  OriginParts().GetPart<UIRoot>()->Open<MessagePanel>(
      {.MessageKey = std::move(messageKey),
       .Arguments = std::move(arguments),
       .OnSuccess = details.empty() ? Callback<void()>() : std::move(showDetails),
       .SuccessTextKey = details.empty() ? "ui_close" : "error_details",
       .CloseTextKey = details.empty() ? "" : "ui_close"});
}

}  // namespace lk
