/*
 * Puts a question with one or two buttons and lets one answer through per activation. Both buttons
 * and the end of the hide lead to Answer, where _wasCallback turns down whatever comes after the
 * first; OnActivated resets it.
 */
#include "Scripts/UI/Shared/MessagePanel.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Format.h"
#include "Engine/Text/RichText.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

// Also the test in OnDeactivated for a question that can be cancelled, so a change here alters
// which closings answer OnClose.
bool MessagePanel::IsCloseByEscape() const { return PanelBase::IsCloseByEscape() && _cancelButton->Owner().IsActive(); }

void MessagePanel::OnAwoken() {
  _successButton->AddListener(this, &MessagePanel::OnSuccess);
  _cancelButton->AddListener(this, &MessagePanel::OnCancel);
}

void MessagePanel::OnActivated() {
  _wasCallback = false;
  ShowMessage();
  LocShortcuts::LocCoreOf(Origin())->OnLanguageChanged.Add(this, &MessagePanel::ShowMessage);
  LocShortcuts::SubscribeLoc(_successText, Data()->SuccessTextKey, Origin());
  const bool canCancel = !Data()->CloseTextKey.empty();
  if (canCancel) LocShortcuts::SubscribeLoc(_closeText, Data()->CloseTextKey, Origin());
  _cancelButton->Owner().SetActive(canCancel);
}

void MessagePanel::ShowMessage() {
  const std::string message = LocShortcuts::GetLoc(Origin(), Data()->MessageKey);
  std::vector<std::string> arguments(2);
  // Two slots are filled whatever the count: one argument leaves the second empty, a third is
  // ignored. Escaping keeps marks in an argument from being read as rich text.
  std::ranges::transform(Data()->Arguments | std::views::take(2), arguments.begin(), &RichText::Escaped);
  _message->SetText(Data()->Arguments.empty() ? message : FormatText(message, arguments[0], arguments[1]));
}

void MessagePanel::OnDeactivated() {
  LocShortcuts::LocCoreOf(Origin())->OnLanguageChanged.Remove(this, &MessagePanel::ShowMessage);
  LocShortcuts::UnsubscribeLoc(_successText, Origin());
  LocShortcuts::UnsubscribeLoc(_closeText, Origin());
  // After a button this call ends at the flag in Answer.
  if (IsCloseByEscape()) OnCancel();
}

void MessagePanel::Answer(Callback<void()> callback) {
  // The flag is set before Close, so a hide that runs within Close cannot answer a second time.
  // The callback is a copy and does not depend on the panel's data from here on.
  if (std::exchange(_wasCallback, true)) return;
  Close();
  callback();
}

void MessagePanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_successButton", _successButton);
  fields("_cancelButton", _cancelButton);
  fields("_message", _message);
  fields("_successText", _successText);
  fields("_closeText", _closeText);
}

}  // namespace lk
