/*
 * Shows an error in a localized message and puts it on the clipboard together with its stack
 * trace. The copying happens on opening, and again at each press of the button.
 */
#include "Scripts/UI/Shared/ErrorPanel.h"

#include "Engine/Platform/Clipboard.h"
#include "Engine/Text/RichText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void ErrorPanel::OnAwoken() { _copy->OnClick.Add(this, &ErrorPanel::CopyError); }

void ErrorPanel::OnActivated() {
  CopyError();
  // Escaped before colouring, or the colour markup would be escaped too. The stack trace is not
  // shown, only copied.
  _textField->SetText(FormatText(LocShortcuts::GetLoc(Origin(), _messageKey),
                                 ColorsCore::ColorizeString(RichText::Escaped(Data()->Error), ColorsCore::Red)));
}

void ErrorPanel::CopyError() { Clipboard::SetText(Data()->Error + "\n" + Data()->StackTrace); }

void ErrorPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_messageKey", _messageKey);
  fields("_textField", _textField);
  fields("_copy", _copy);
}

}  // namespace lk
