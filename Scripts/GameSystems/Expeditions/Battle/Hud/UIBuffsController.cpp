/*
 * Keeps one icon for each shown buff across turns: a turn's begin first drops the icons whose buff
 * has gone, then adds those still lacking. The icons handle their own hovering.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/UIBuffsController.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Tooltips/TooltipHUD.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

namespace lk {

void UIBuffWidget::Fill(const CreatureBuff& buff, Ref<const IOrigin> origin) {
  _buff = buff;
  // Held apart from the buff, so that hovering can still read the description after the buff has
  // ended.
  _settings = buff.Settings();
  _origin = origin;
  _icon->SetSprite(_settings->Icon());
}

void UIBuffWidget::OnPointerEnter(const PointerEvent& /*event*/) {
  const std::string& key = _settings->DescriptionKey();
  // A key of blanks alone opens no tooltip.
  if (key.find_first_not_of(" \t\n") != std::string::npos)
    TooltipShortcuts::ShowTooltip(_origin, UIRect::Of(Owner()), TooltipSide::MiddleBottom, key);
}

void UIBuffWidget::OnPointerExit(const PointerEvent& /*event*/) {
  if (_origin) TooltipShortcuts::ReleaseTooltip(_origin, UIRect::Of(Owner()));
}

void UIBuffWidget::Clear() {
  // Releases the tooltip along with the icon, without waiting for the pointer to leave.
  OnPointerExit({});
  _buff = nullptr;
}

void UIBuffWidget::Describe(Fields& fields) { fields("_icon", _icon); }

void UIBuffsController::PlayerTurnBegin(CreatureModel& model) {
  const CreatureList squad = model.Battle()->GetAlliesFor(model);
  const auto hero = std::ranges::find_if(squad, &CreatureModel::IsMainCreature);
  // With no main creature in the squad the row stays as it was.
  if (hero == squad.end()) return;

  // Runs backwards, so that a removal does not shift the items still to be visited.
  for (int index = _buffs.Count() - 1; index >= 0; --index) {
    if (!_buffs[index]->Buff()) _buffs.RemoveItem(_buffs[index]);
  }
  for (const auto& buff : (*hero)->Buffs().Buffs()) {
    const auto showsIt = [&](const auto& widget) { return widget->Buff() == buff; };
    if (buff->Settings().HudWidget() && std::ranges::none_of(_buffs.Items(), showsIt))
      _buffs.AddItem()->Fill(*buff, Origin());
  }
}

void UIBuffsController::Describe(Fields& fields) {
  fields("_rect", _rect);
  fields("_origin", _origin);
}

}  // namespace lk
