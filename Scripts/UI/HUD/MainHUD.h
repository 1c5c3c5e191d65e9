#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"

namespace lk {

class Canvas;
class DecorationButton;
class GameCore;
class InputItem;

/// The heads-up display of a session and the origin of its widgets. It shows while more votes are for it than against;
/// whoever votes against it votes for it again.
class MainHUD final : public AMonoPart<GameCore>, public IMonoOrigin<MainHUD>, public IUpdatable {
 public:
  void SetVisible(bool value) { SetVotes(_opened + (value ? 1 : -1)); }
  void ResetVisible() { SetVotes(0); }
  bool IsVisible() const;

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Enable() override;
  void Disable() override;

  void SetVotes(int votes);
  void OpenMenu();

  Ref<Canvas> _canvas;
  Asset<InputItem> _menuKey;
  Ref<DecorationButton> _menuButton;
  int _opened = 0;
};

}  // namespace lk
