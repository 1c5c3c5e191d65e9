/*
 * Declares a panel that keeps track of one active page among its tabs.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class APanelTab;
class ItemSettings;
class Label;

/// Pages about expeditions behind tabs, under the counts of two resources.
class JourneyPanel final : public PanelWithoutData {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  // The empty Ref closes the page in view and clears _activeTab, so the next opening starts with
  // none.
  void OnDeactivated() override { OnToggled({}); }
  void OnToggled(Ref<APanelTab> tab);

  // The first entry is the page shown on opening.
  std::vector<Ref<APanelTab>> _tabs;
  Asset<ItemSettings> _stone;
  Asset<ItemSettings> _dust;
  Ref<Label> _stonesCount;
  Ref<Label> _dustCount;

  Ref<APanelTab> _activeTab;
};

}  // namespace lk
