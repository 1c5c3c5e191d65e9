#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class BattleView;
class CardSettings;
class InputItem;

/// In development builds, lets a key make the first enemy play a card on the creature under the pointer.
class BattleCheatPart final : public AMonoPart<BattleView>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  struct CheatCards {
    void Describe(Fields& fields);

    Asset<InputItem> input;
    Asset<CardSettings> card;
  };

  void UseUnderPointer(const CardSettings& card) const;

  std::vector<CheatCards> _cards;
};

}  // namespace lk
