#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Tests/Play/GameTest.h"

namespace lk {

class ExpeditionModel;
class InventoryUIItem;
class PlayerState;

/// The fixture of walk-throughs that go on expeditions.
class ExpeditionTest : public GameTest {
 protected:
  static Ref<ExpeditionsCore> Expeditions() { return Game()->GetPart<ExpeditionsCore>(); }
  static Ref<ExpeditionModel> Run() { return Expeditions()->Expedition(); }
  static PlayerState& Hero() { return *Run()->GetPlayerState(); }
  static Ref<ExpeditionPoint> Point(const std::string& name);
  /// The GUIDs of the deck's cards.
  static std::vector<std::string> Deck();
  /// The GUIDs of what the last battle dropped, won or lost.
  static std::vector<std::string> BattleLoot();

  /// Starts a game and passes the preparation screens as they come.
  void SetOut(const std::string& expedition = "expedition.moor", const std::string& difficulty = "difficulty.hike");
  /// Everyone who can come along does.
  void PassPreparation();
  static void Meet(const std::string& character);
  void WaitForMap();
  void WaitForHome();
  void Enter(const std::string& point);
  /// Plays an event of the game's own on the map, wherever the hero stands.
  void PlayEvent(const std::string& event);
  /// The close key on a panel that must stay: it brings up the game menu, which is closed again.
  void TryToEscape();
  void Answer(const std::string& key);
  /// Reads whatever the battle shows and calls `turn` each time the player may act, until the battle is over.
  void PlayBattle(const std::function<void()>& turn);
  /// Everybody attacks with the first card in hand, and is healed between turns so that luck plays no part.
  void WinBattle();
  /// Packs what fits of a won battle's loot, and takes the first card offered.
  void TakeRewards();
  /// Waits for the panel and reads its tutorial.
  void WaitForLoot();
  /// The view of the first item of that asset in the grid "Bag" or "Found".
  Ref<InventoryUIItem> LootIn(const std::string& grid, const std::string& item);
  /// The shown views of a kind in an open panel.
  template <class TView, class TPanel>
  std::vector<Ref<TView>> ViewsIn() {
    return WaitForPanel<TPanel>()->Owner().template GetComponentsInChildren<TView>();
  }
};

}  // namespace lk
