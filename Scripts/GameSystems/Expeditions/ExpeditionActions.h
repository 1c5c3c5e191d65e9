#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/IGameAction.h"

namespace lk {

class ExpeditionDifficultSettings;
class ExpeditionEvent;
class ExpeditionMapSettings;
class GameCore;
class ShopItemsCollection;

/// Asks for the difficulty and sets out.
class StartExpedition final : public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ExpeditionMapSettings> _expedition;
};

/// Sets out on a difficulty that the story has chosen.
class RunForcedExpedition final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ExpeditionMapSettings> _expedition;
  Asset<ExpeditionDifficultSettings> _difficult;
};

/// Plays a staged event outside any expedition.
class RunExpeditionEvent final : public ITriggerAction {
 public:
  static void Run(GameCore& core, const Asset<ExpeditionEvent>& event);

  void Invoke(GameCore& core) override { Run(core, _event); }
  void Describe(Fields& fields) override;

 private:
  Asset<ExpeditionEvent> _event;
};

/// Opens a shop of equipment.
class OpenItemsShop final : public IDialogAction, public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<ShopItemsCollection> _shopItemsCollections;
};

}  // namespace lk
