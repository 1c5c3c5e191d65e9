#pragma once

#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/UI/Expeditions/Prepare/APreparePanelPart.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class Label;
class UIRect;

/// A statistic's name and number.
class StatPart final : public PoolableMono {
 public:
  /// The number is green above its base and red below.
  void Fill(std::string_view name, int value, int baseValue);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> _text;
  Ref<Label> _num;
};

/// The hero's statistics with the equipment on.
class StatsPart final : public APreparePanelPart {
 public:
  void Clear() override { _stats.Clear(); }
  void UpdateData() override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { _stats = {_content, _statOrigin}; }

  Ref<UIRect> _content;
  Template<StatPart> _statOrigin;
  PoolableItemView<StatPart> _stats;
};

}  // namespace lk
