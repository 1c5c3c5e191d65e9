#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Lists/SelectedUIItem.h"

namespace lk {

class CharacterSettings;
class Image;
class Label;
class Sprite;
class SquadAbilityWidget;
class UIRect;

struct CharacterItemInfo {
  /// Empty for someone who cannot come along yet.
  Asset<CharacterSettings> Character;
  Ref<lk::GameCore> GameCore;
  /// Whether the entry starts out selected.
  bool IsActiveMember = false;
};

/// A possible companion, with the cards they bring.
class SquadMemberUI final : public SelectedUIItem<SquadMemberUI, CharacterItemInfo> {
 public:
  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { _abilities = {_abilitiesParent, _abilityOrigin}; }
  void Fill() override;

  Ref<Label> _name;
  Ref<Image> _avatar;
  Asset<Sprite> _unknown;
  Template<SquadAbilityWidget> _abilityOrigin;
  Ref<UIRect> _abilitiesParent;

  PoolableItemView<SquadAbilityWidget> _abilities;
};

}  // namespace lk
