#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Result.h"
#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Match3/ItemResultUI.h"

namespace lk {

struct Match3ResultsData : APanelData {
  Match3Result Result;
  /// Runs however the panel is closed.
  Callback<void(const Match3Result&)> OnClose;
};

/// Lists resources: the haul of a match, or all that the player holds.
class Match3Results final : public PanelWithData<Match3ResultsData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override { _view = {_resultsParent, _resultOrigin}; }
  void OnActivated() override;
  void OnDeactivated() override;

  Ref<UIRect> _resultsParent;
  Template<ItemResultUI> _resultOrigin;
  Ref<SceneObject> _emptyNote;

  PoolableItemView<ItemResultUI> _view;
};

}  // namespace lk
