#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/UI/Expeditions/Squad/SquadMemberUI.h"
#include "Scripts/UI/Lists/SelectItemModule.h"

namespace lk {

class CharacterSettings;
class DecorationButton;
class GameCore;
class Label;

struct SquadPanelData : APanelData {
  Callback<void()> SuccessCallback;
  bool CancelDisabled = false;
};

/// The choice of companions. It changes the saved squad only when the player confirms.
class SquadPanel final : public PanelWithData<SquadPanelData> {
 public:
  using PData = SquadPanelData;

  /// Whether the hero has met anyone who could come along.
  bool HasPotentialCompanions(const GameCore& core) const;

  void Describe(Fields& fields) override;

 private:
  static constexpr int kMaxCount = 2;

  void OnActivated() override;
  void OnDeactivated() override;
  void OnSelect(Ref<SquadMemberUI> item);
  void OnSuccess();
  void UpdateInteractable();

  std::vector<Asset<CharacterSettings>> _potentialCharacters;
  SelectItemModule<SquadMemberUI, CharacterItemInfo> _characters;
  Ref<DecorationButton> _successBtn;
  Ref<Label> _squadSize;
  std::string _squadSizeLoc;
};

}  // namespace lk
