/*
 * Holds the settings for one test battle: the map, the difficulty, the fight and, if wanted, a
 * deck to fight it with.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Sandboxes/ASandbox.h"

namespace lk {

class CardSettings;
class ExpeditionBattleSettings;
class ExpeditionDifficultSettings;
class ExpeditionMapSettings;

/// Starts one battle, in a run made on the spot.
class BattleSandbox final : public ASandbox {
 public:
  // The values are single bits, so they combine: 3 asks for both the deck and the preparation.
  enum class Options { None = 0, WithDeckPreset = 1, WithItemsPrepare = 2 };
  friend void EnableFlags(Options);

  void Describe(Fields& fields) override;

 protected:
  void Jump(GameCore& core) override;

 private:
  struct DeckPart {
    void Describe(Fields& fields);

    Asset<CardSettings> settings;
    int count = 1;
  };

  bool IsWithDeck() const;
  bool IsWithPrepare() const;
  Task<> FightWhenPrepared(Ref<GameCore> core);

  Options _options = Options::None;
  Asset<ExpeditionMapSettings> _expedition;
  Asset<ExpeditionDifficultSettings> _difficult;
  Asset<ExpeditionBattleSettings> _battle;
  // Read only with `WithDeckPreset`. An empty list then leaves the player with no equipped
  // abilities.
  std::vector<DeckPart> _startDeck;
};

}  // namespace lk
