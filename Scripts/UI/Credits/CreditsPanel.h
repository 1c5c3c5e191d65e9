/*
 * Pairs each toggle with its page and lets a toggle group choose between them.
 */
#pragma once

#include <vector>

#include "Scripts/Framework/UI/PanelWithoutData.h"
#include "Scripts/UI/Widgets/ToggleTabs.h"

namespace lk {

/// The credits, one authored page to a tab.
class CreditsPanel final : public PanelWithoutData {
 public:
  void Describe(Fields& fields) override;

 private:
  struct Tab {
    void Describe(Fields& fields);

    Ref<Toggle> Switch;
    Ref<SceneObject> Page;
  };

  void OnAwoken() override;
  // Each activation selects the first tab again, whichever one was open before.
  void OnActivated() override { _toggles.Select(0); }

  void ShowPage(int selected);

  std::vector<Tab> _tabs;
  ToggleTabs _toggles;
};

}  // namespace lk
