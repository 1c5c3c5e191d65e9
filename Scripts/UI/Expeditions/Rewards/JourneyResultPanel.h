#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class DecorationButton;
class ItemResultUI;
class ItemSettings;
class PlayerState;
class UIRect;

struct JourneyResultPanelData : APanelData {
  std::shared_ptr<PlayerState> State;
};

/// Sums up what a finished run brings home, and goes home with it when it closes. Its opener ends the run itself.
class JourneyResultPanel final : public PanelWithData<JourneyResultPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override { _view = {_content, _uiResult}; }
  void Enable() override;
  void Disable() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void ShowResources();
  void OnDone();

  Ref<UIRect> _content;
  Template<ItemResultUI> _uiResult;
  Ref<DecorationButton> _done;

  PoolableItemView<ItemResultUI> _view;
  OrderedMap<Asset<ItemSettings>, int> _result;
  /// The game that the result belongs to.
  CancellationToken _session;
};

}  // namespace lk
