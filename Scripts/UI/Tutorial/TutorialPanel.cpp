/*
 * Shows one page of a tutorial at a time. Activation, forward and back all go through ShowPage,
 * which keeps the index in range and sets text, picture and buttons to match it. Deactivation
 * drops the text subscription and then calls OnClose.
 */
#include "Scripts/UI/Tutorial/TutorialPanel.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void TutorialPanel::OnAwoken() {
  _back->AddListener(this, &TutorialPanel::OnBack);
  _forward->AddListener(this, &TutorialPanel::OnForward);
  _close->AddListener(this, &TutorialPanel::Close);
}

void TutorialPanel::OnDeactivated() {
  LocShortcuts::UnsubscribeLoc(_tutorialText, Origin());
  Data()->OnClose();
}

void TutorialPanel::ShowPage(int page) {
  const int count = static_cast<int>(Data()->Pages.size());
  // The lower bound is applied last: without pages count - 1 is -1, and max turns it into 0. An
  // empty page is then shown, with the close button as the only one.
  _page = std::max(std::min(page, count - 1), 0);
  const TutorialPage shown = count > 0 ? Data()->Pages[_page] : TutorialPage();
  LocShortcuts::SubscribeLoc(_tutorialText, shown.Text, Origin());
  _tutorialImage->SetSprite(shown.Picture);
  _tutorialImage->Owner().SetActive(static_cast<bool>(shown.Picture));

  _back->Owner().SetActive(count > 1);
  _back->SetInteractable(_page > 0);
  _forward->Owner().SetActive(_page + 1 < count);
  _close->Owner().SetActive(_page + 1 >= count);
}

void TutorialPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_tutorialImage", _tutorialImage);
  fields("_tutorialText", _tutorialText);
  fields("_back", _back);
  fields("_forward", _forward);
  fields("_close", _close);
}

}  // namespace lk
