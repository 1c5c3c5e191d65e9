/*
 * Starts the mini games and hands out expedition equipment. The arrow game runs in a panel and
 * reports back through callbacks, so Invoke returns before the outcome is known. The match-3 game
 * is started on a board that already exists in the location, and equipment is added through
 * ExpeditionsCore.
 */
#include "Scripts/GameSystems/ActionsSystem/GameModeActions.h"

#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/ActionsSystem/PlayLater.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3GameLocation.h"
#include "Scripts/UI/Magic/MagicPanel.h"

namespace lk {

void StartArrowGame::Invoke(GameCore& core) {
  if (!core.GetGameSave()) return _success->PlayScene(*core.Origin());
  // Both callbacks are made now and remember the current session, so an outcome that arrives after
  // the game has been left plays nothing. A missing scene becomes an empty callback.
  GameCoreShortcuts::UIRoot(core)->Open<MagicPanel>({.Difficulty = _difficulty,
                                                     .CompleteCallback = PlayLater(_success, core),
                                                     .FailCallback = PlayLater(_failSuccess, core)});
}

void StartArrowGame::Describe(Fields& fields) {
  fields("_difficulty", _difficulty);
  fields("_success", _success);
  fields("_failSuccess", _failSuccess);
}

void StartMatch3::Invoke(GameCore& core) {
  // The board is looked up by the id of its settings. If none is found, the action does nothing.
  if (const Ref<Match3GameLocation> board = Match3GameLocation::Find(core, _settings.Guid())) board->StartMatch();
}

void StartMatch3::Describe(Fields& fields) { fields("_settings", _settings); }

void OpenEquipment::Invoke(GameCore& core) {
  for (const Asset<PlayerEquipment>& equipment : _equipments) {
    if (!equipment) return;
    const Ref<EquipmentState> owned = core.GetPart<ExpeditionsCore>()->AddNewItem(equipment);
    // The item is added in either mode. Only GiveToStorage also marks it as bought; OpenInShop
    // leaves the flag as AddNewItem returned it.
    if (_logic == Logic::GiveToStorage) owned->IsWasBuy = true;
  }
}

void OpenEquipment::Describe(Fields& fields) {
  fields("_equipments", _equipments);
  fields("_logic", _logic);
}

}  // namespace lk
