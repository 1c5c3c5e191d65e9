/*
 * Declares the panel shown during a match and the data it opens with. The panel is also the origin
 * of parts such as ChipUITarget and TurnChargerWidget, which can reach the match through its data.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Settings.h"

namespace lk {

class AudioClip;
class ChipUITarget;
class GameChip;
class ItemResultUI;
class ItemSettings;
class Match3Field;
class PunchText;

struct Match3HUDData : APanelData {
  Ref<Match3Field> Field;
  Match3Settings GameSettings;
};

/// The counters and the exit button of a running match. The board closes it.
class Match3HUD final : public PanelWithData<Match3HUDData>, public IMonoOrigin<Match3HUD> {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  // The holder has to exist before OnActivated enables it.
  void OnAwoken() override { CreateHolder(); }
  void OnActivated() override;
  void OnDeactivated() override;
  void AddCounters(const Template<GameChip>& chip);
  void OnExit();

  Ref<PunchText> _turnField;
  Template<ItemResultUI> _resultOrigin;
  Ref<SceneObject> _resultsParent;
  Ref<ChipUITarget> _resourceChipTarget;
  Ref<DecorationButton> _exitButton;
  Asset<AudioClip> _music;

  // Taken from the data on activation and read on each tick.
  Ref<Match3Field> _field;
  // One row for an item, however many chips yield it; filled on activation and emptied on
  // deactivation.
  OrderedMap<Asset<ItemSettings>, Ref<ItemResultUI>> _items;
};

}  // namespace lk
