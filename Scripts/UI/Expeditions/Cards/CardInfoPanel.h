#pragma once

#include <memory>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class AICard;
class CardUIItem;
class Label;
class SceneObject;
class UIRect;
class UsableJourneyItem;
struct CardAdapter;

/// A word of a card's description with its explanation.
class TermView final : public PoolableMono {
 public:
  void Fill(std::string_view name, std::string_view description);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _termName;
  Ref<Label> _termDescription;
};

/// One of the two is given.
struct CardInfoPanelData : APanelData {
  std::shared_ptr<CardAdapter> Card;
  Asset<AICard> AIIntention;
};

/// A card, or an enemy's next move, in detail and with its terms explained.
class CardInfoPanel final : public PanelWithData<CardInfoPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void ShowTerms(const UsableJourneyItem& card);

  Template<CardUIItem> _origin;
  Ref<UIRect> _cardParent;
  Template<TermView> _termOrigin;
  Ref<UIRect> _termsParent;
  Ref<SceneObject> _aiObj;
  Ref<Label> _aiActionName;
  Ref<Label> _aiActionDescription;

  Ref<CardUIItem> _infoView;
  PoolableItemView<TermView> _terms;
};

}  // namespace lk
