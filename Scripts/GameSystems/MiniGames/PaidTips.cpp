/*
 * Sells tips: Offer connects the button and shows the price, a purchase takes the cost from the
 * save and then runs the callback, and Withdraw disconnects the button. Refresh runs only on Offer
 * and after a purchase, so the shown stock does not follow changes made elsewhere.
 */
#include "Scripts/GameSystems/MiniGames/PaidTips.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

void PaidTips::Offer(Ref<GameCore> core, Callback<void()> onBought) {
  _core = core;
  _onBought = std::move(onBought);
  _tipsIcon->SetSprite(_tipsResource->Icon());
  _tipsButton->AddListener(this, &PaidTips::Buy);
  Refresh();
}

void PaidTips::Withdraw() { _tipsButton->RemoveListener(this, &PaidTips::Buy); }

int PaidTips::Stock() const { return _core->GetGameSave()->Resources().GetResourceCount(_tipsResource); }

void PaidTips::Buy() {
  // The button's state dates from the last Refresh, so the stock is checked again before paying.
  if (Stock() < _tipsCost) return;
  _core->GetGameSave()->Resources().ChangeResourceCount(_tipsResource, -_tipsCost);
  Refresh();
  _onBought();
}

void PaidTips::Refresh() {
  const bool isAffordable = Stock() >= _tipsCost;
  const std::string stock = std::to_string(Stock());
  _tipsButton->SetInteractable(isAffordable);
  // A stock of 3 against a cost of 5 reads 3/5, with the 3 in red.
  _tipsCostText->SetText(
      Format("{0}/{1}", isAffordable ? stock : ColorsCore::ColorizeString(stock, ColorsCore::Red), _tipsCost));
}

void PaidTips::Describe(Fields& fields) {
  fields("_tipsResource", _tipsResource);
  fields("_tipsCost", _tipsCost);
  if (_tipsCost < 0) CheckCost(fields, "_tipsCost", {{_tipsResource, _tipsCost}});
  fields("_tipsCostText", _tipsCostText);
  fields("_tipsIcon", _tipsIcon);
  fields("_tipsButton", _tipsButton);
}

}  // namespace lk
