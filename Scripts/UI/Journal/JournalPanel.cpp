/*
 * Switches the journal between its tabs and gives the tabs their shared show and hide steps.
 * ChangeTab leaves the old tab before it enters the new one, so OnActivate and OnDeactivate come
 * in pairs, which the tabs rely on to empty their lists.
 */
#include "Scripts/UI/Journal/JournalPanel.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void ATab::Activate() {
  SetShown(true);
  OnActivate();
}

void ATab::Deactivate() {
  SetShown(false);
  OnDeactivate();
}

Ref<GameCore> ATab::Core() const { return GameCoreShortcuts::GameCore(Origin()); }

std::string ATab::Loc(std::string_view key) const { return LocShortcuts::GetLoc(Origin(), key); }

void ATab::SetShown(bool isShown) {
  // Hiding only makes the tab transparent, so it must also stop blocking raycasts, or it would
  // catch clicks meant for the tab on show.
  _group->SetAlpha(isShown ? 1 : 0);
  _group->SetBlocksRaycasts(isShown);
}

void ATab::Describe(Fields& fields) { fields("_group", _group); }

void JournalPanel::JournalTab::Describe(Fields& fields) {
  fields("_selectedButton", SelectedButton);
  fields("_tab", Tab);
}

void JournalPanel::ChangeTab(const JournalTab* tab) {
  if (tab == _currentTab) return;
  if (_currentTab && _currentTab->Tab) _currentTab->Tab->Deactivate();
  _currentTab = tab;
  for (const JournalTab& each : _tabs) each.SelectedButton->SetPressedState(&each == tab);
  if (tab && tab->Tab) tab->Tab->Activate();
}

void JournalPanel::OnAwoken() {
  // The listeners and _currentTab hold addresses inside _tabs, so the vector must not grow or be
  // reassigned after this.
  for (const JournalTab& tab : _tabs) tab.SelectedButton->AddListener(this, [this, &tab] { ChangeTab(&tab); });
}

void JournalPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_tabs", _tabs);
}

}  // namespace lk
