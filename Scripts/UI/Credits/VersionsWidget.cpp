/*
 * Shows a spinner and a loading line until the remote configuration is ready, then says whether
 * there is a new version and lets the button open its description. `Check` does all this in one
 * task, which `Disable` cancels.
 */
#include "Scripts/UI/Credits/VersionsWidget.h"

#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Remote/RemoteConfigsCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

Task<> VersionsWidget::Check(CancellationToken token) {
  // The answer is noticed about half a second late at worst. If it is already there, the wait is
  // skipped.
  constexpr float kPollSeconds = 0.5F;
  LocShortcuts::SubscribeLoc(_textField, _loadingText, Origin());
  _loadingSpinner->SetActive(true);

  const Ref<RemoteConfigsCore> remote = Origin()->GetPartUpwards<RemoteConfigsCore>();
  while (!remote->IsInitialized()) co_await Delay(kPollSeconds, token);

  _loadingSpinner->SetActive(false);
  // A new version of either sort is enough for the message.
  const bool hasNew = remote->HasNewPremium() || remote->HasNewFree();
  LocShortcuts::SubscribeLoc(_textField, hasNew ? _hasNewVersion : _newestVersion, Origin());
  _newVersionButton->AddListener(this, [this] { Origin()->Open<NewVersionPanel>(); });
}

void VersionsWidget::Disable() {
  // A check that is still waiting has to be stopped, or it could add its listener after the next
  // line has removed them.
  _cancel.Cancel();
  _newVersionButton->RemoveListeners(this);
}

void VersionsWidget::Describe(Fields& fields) {
  fields("_loadingSpinner", _loadingSpinner);
  fields("_loadingText", _loadingText);
  fields("_hasNewVersion", _hasNewVersion);
  fields("_newestVersion", _newestVersion);
  fields("_textField", _textField);
  fields("_newVersionButton", _newVersionButton);
}

void NewVersionPanel::OnActivated() {
  _changesText->SetText(Origin()->GetPartUpwards<RemoteConfigsCore>()->NewVersionDescription());
}

void NewVersionPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_changesText", _changesText);
}

}  // namespace lk
