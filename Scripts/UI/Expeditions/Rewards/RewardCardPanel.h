#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

class DecorationButton;
class Label;

enum class RewardType { BattleWin, JourneyEnd };

struct RewardCardPanelData : APanelData {
  RewardType Type{};
  std::vector<CardInfo> Variants;
  /// Gets an empty CardInfo when nothing was offered.
  Callback<void(CardInfo)> CompleteCallback;
};

/// Offers a few cards of which the player takes one. The player cannot leave it any other way.
class RewardCardPanel final : public PanelWithData<RewardCardPanelData> {
 public:
  bool IsCloseByEscape() const override { return false; }

  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnSelect(Ref<CardUIItem> picked);
  void ApplyReward();

  Ref<Label> _headerText;
  std::string _battleWinKey;
  std::string _journeyEndKey;
  CardList _selectionModule;
  Ref<DecorationButton> _onSelect;
  Vec2 _selectedScale{1, 1};
};

}  // namespace lk
