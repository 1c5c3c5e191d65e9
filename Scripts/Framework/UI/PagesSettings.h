#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/UI/PanelBase.h"

namespace lk {

/// The templates of all panels, in the order `UIRoot` creates them.
class PagesSettings final : public DataAsset {
 public:
  const std::vector<Template<PanelBase>>& Pages() const { return _pages; }

  void Describe(Fields& fields) override { fields("_pages", _pages); }

 private:
  std::vector<Template<PanelBase>> _pages;
};

}  // namespace lk
