/*
 * Actions that let dialogs and triggers set out on an expedition, play a staged event or open a
 * shop. The expedition actions hand their authored assets to ExpeditionsCore, while the other two
 * open a panel on the UI root. None of them returns a result; what follows is left to the screens.
 */
#include "Scripts/GameSystems/Expeditions/ExpeditionActions.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Serialization/Node.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Equipment/ShopItemsCollection.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Shop/ItemShopPanel.h"

namespace lk {

void StartExpedition::Invoke(GameCore& core) {
  ExpeditionsCoreShortcuts::ExpeditionsCore(core)->ChooseDifficulty(_expedition);
}

void StartExpedition::Describe(Fields& fields) { fields("_expedition", _expedition); }

void RunForcedExpedition::Invoke(GameCore& core) {
  // Skips the difficulty screen alone: the equipment screen still follows, and the squad screen
  // too when there are potential companions.
  ExpeditionsCoreShortcuts::ExpeditionsCore(core)->StartExpedition(_expedition, _difficult);
}

void RunForcedExpedition::Describe(Fields& fields) {
  fields("_expedition", _expedition);
  fields("_difficult", _difficult);
}

void RunExpeditionEvent::Run(GameCore& core, const Asset<ExpeditionEvent>& event) {
  // Checked before a panel is opened, so an unset event throws and leaves nothing on the screen.
  if (!event) throw DataError("there is no event to run");
  // The event plays on a new PlayerState, so what it changes there does not reach the player of a
  // running expedition.
  GameCoreShortcuts::UIRoot(core)->Open<EventsPanel>({.PlayerState = std::make_shared<PlayerState>(),
                                                      .ExpeditionEvent = event,
                                                      .CompleteCallback = [] { Log::Information("Event end!"); }});
}

void RunExpeditionEvent::Describe(Fields& fields) { fields("_event", _event); }

// This one override serves both base interfaces, so a dialog and a trigger open the shop in the
// same way.
void OpenItemsShop::Invoke(GameCore& core) {
  GameCoreShortcuts::UIRoot(core)->Open<ItemShopPanel>({.ShopItemsCollections = _shopItemsCollections});
}

void OpenItemsShop::Describe(Fields& fields) { fields("_shopItemsCollections", _shopItemsCollections); }

}  // namespace lk
