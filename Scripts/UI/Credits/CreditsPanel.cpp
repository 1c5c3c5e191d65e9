/*
 * Ties the toggles of the credits to their pages, so that choosing a toggle leaves just its page
 * on.
 */
#include "Scripts/UI/Credits/CreditsPanel.h"

#include <algorithm>

#include "Engine/Serialization/Fields.h"

namespace lk {

void CreditsPanel::OnAwoken() {
  std::vector<Ref<Toggle>> toggles;
  // The toggles keep the order of `_tabs`, which lets `ShowPage` use the selected index on that
  // list.
  std::ranges::transform(_tabs, std::back_inserter(toggles), &Tab::Switch);
  _toggles.Bind(std::move(toggles), Bind(this, &CreditsPanel::ShowPage));
}

void CreditsPanel::ShowPage(int selected) {
  for (int index = 0; const Tab& tab : _tabs) tab.Page->SetActive(index++ == selected);
}

void CreditsPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_tabs", _tabs);
}

void CreditsPanel::Tab::Describe(Fields& fields) {
  fields("_toggle", Switch);
  fields("_panel", Page);
}

}  // namespace lk
