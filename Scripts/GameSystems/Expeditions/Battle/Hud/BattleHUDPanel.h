#pragma once

#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class BattleHUDPanel;
class BattleView;
class CanvasGroup;
class CreatureModel;
class UIRect;
struct Rect;

struct BattleHUDData : APanelData {
  Ref<BattleView> Battle;
};

/// A part of the HUD that shows whose turn it is.
class IPlayerTurnHandler : public virtual Object {
 public:
  virtual void PlayerTurnBegin(CreatureModel& model) = 0;
  /// Comes before the model goes on to the next turns, which the screen shows only later.
  virtual void PlayerTurnEnd() {}
};

/// A part of the HUD that is ticked while the HUD is the top panel.
class TickableWidget : public AMonoPart<BattleHUDPanel> {
 public:
  virtual void Tick(float delta) = 0;
};

/// The hand, the mana and the buttons over a battle. It decides nothing; choices go to the battle view.
class BattleHUDPanel final : public PanelWithData<BattleHUDData>, public IMonoOrigin<BattleHUDPanel> {
 public:
  Ref<BattleView> GetBattleView() const { return Data()->Battle; }
  const TutorialData* Tutorial() const override;

  void PlayerTurnBegin(CreatureModel& model);
  void PlayerTurnEnd();

  /// Adds the world boxes of the controls that nothing of the battle may cover, of those that show.
  void CoveredAreas(std::vector<Rect>& areas) const;

  bool IsCloseByEscape() const override { return false; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 protected:
  void OnAwoken() override { CreateHolder(); }
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void EndTurn();
  void OnMenu();

  Ref<DecorationButton> _turnEnd;
  Ref<DecorationButton> _exitButton;
  Ref<CanvasGroup> _group;
  std::vector<Ref<UIRect>> _keepClear;
};

}  // namespace lk
