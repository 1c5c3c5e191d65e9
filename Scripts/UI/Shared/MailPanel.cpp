/*
 * Shows a text that its label splits into pages, with one of two buttons visible at a time: next
 * before the last page, close on it. Activation sets the font size, subscribes the text and shows
 * the first page; deactivation drops the subscription and then calls OnRead.
 */
#include "Scripts/UI/Shared/MailPanel.h"

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void MailPanel::OnAwoken() {
  _nextButton->AddListener(this, &MailPanel::OnNext);
  _close->AddListener(this, &MailPanel::Close);
}

void MailPanel::OnActivated() {
  _textField->SetFontSize(static_cast<float>(Origin()->Origin()->Settings()->FontSize()));
  LocShortcuts::SubscribeLoc(_textField, Data()->TextKey, Origin());
  ShowPage(0);
}

void MailPanel::OnDeactivated() {
  LocShortcuts::UnsubscribeLoc(_textField, Origin());
  Data()->OnRead();
}

void MailPanel::OnNext() { ShowPage(_textField->Page() + 1); }

void MailPanel::ShowPage(int page) {
  _textField->SetPage(page);
  // Pages count from 0: of three, page 2 gives 3 >= 3. A count of 0 or 1 makes page 0 the last, so
  // the close button shows at once.
  const bool isLast = page + 1 >= _textField->PageCount();
  _nextButton->Owner().SetActive(!isLast);
  _close->Owner().SetActive(isLast);
}

void MailPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_textField", _textField);
  fields("_nextButton", _nextButton);
  fields("_close", _close);
}

}  // namespace lk
