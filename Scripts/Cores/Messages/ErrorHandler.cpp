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
  if (isFault && !DataFolder::IsRefusal(entry.message)) _unshown = entry;
}

void ErrorHandler::OnLateFrame(float /*delta*/) {
  TellTrouble();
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
  const Ref<UIRoot> ui = OriginParts().GetPart<UIRoot>();
  if (OriginParts().GetPart<FadePanel>()->IsOpened() || ui->IsOpened<MessagePanel>()) return;
  const DataFolder::StorageTrouble trouble = *DataFolder::TakeUntoldTrouble();
  const Ref<ErrorHandler> self = this;
  ui->Open<MessagePanel>(
      {.MessageKey = std::string(MessageKey(trouble.Kind)),
       .Arguments = {trouble.Folder.string(), LocShortcuts::GetLoc(Origin(), AdviceKey(trouble.Reason))},
       .OnSuccess =
           [self, details = trouble.Details] {
             if (self) self->OriginParts().GetPart<UIRoot>()->Open<ErrorPanel>({.Error = details});
           },
       .SuccessTextKey = "error_details",
       .CloseTextKey = "ui_close"});
}

}  // namespace lk
