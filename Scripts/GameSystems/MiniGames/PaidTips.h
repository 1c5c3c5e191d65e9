#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"

namespace lk {

class DecorationButton;
class GameCore;
class Image;
class ItemSettings;
class Label;

/// The button that buys a tip for a resource, with the player's stock and the price beside it.
class PaidTips final : public Component {
 public:
  /// `onBought` runs after each payment, until Withdraw.
  void Offer(Ref<GameCore> core, Callback<void()> onBought);
  void Withdraw();

  void Describe(Fields& fields) override;

 private:
  int Stock() const;
  void Buy();
  void Refresh();

  Asset<ItemSettings> _tipsResource;
  int _tipsCost = 0;
  Ref<Label> _tipsCostText;
  Ref<Image> _tipsIcon;
  Ref<DecorationButton> _tipsButton;

  Ref<GameCore> _core;
  Callback<void()> _onBought;
};

}  // namespace lk
