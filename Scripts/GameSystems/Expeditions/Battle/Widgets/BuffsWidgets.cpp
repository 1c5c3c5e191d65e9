/*
 * Shows a creature's buffs as pooled icons at fixed points, and opens the creature's info box when
 * one is hovered. A change of buffs returns all icons and takes new ones, so no icon is matched to
 * its old buff. The icons report hovers through a callback, and the row turns them into calls on
 * the creature view.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/BuffsWidgets.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

void BuffWidget::Fill(const BuffModel& model, TooltipCallback onTooltip) {
  _model = model;
  _onTooltip = std::move(onTooltip);
  _img->SetSprite(model.Icon);
  _text->SetText(std::to_string(model.Count));
  _text->Owner().SetActive(model.IsHaveCounter);
}

// The two halves run in turn, so a _duration of 0.2 makes a pulse of 0.4 seconds.
Task<> BuffWidget::UsingPulse(CancellationToken token) {
  co_await Tweens::Scale(Owner(), _pulseScale, _duration).Await(token);
  co_await Tweens::Scale(Owner(), {1, 1}, _duration).Await(token);
}

// The callback runs first, because hiding the box needs it and may read the model. The scale is
// reset in case a pulse was cut short.
void BuffWidget::Clear() {
  _onTooltip(*this, false);
  _onTooltip = nullptr;
  _model.reset();
  Owner().SetLocalScale({1, 1});
}

void BuffWidget::Describe(Fields& fields) {
  fields("_img", _img);
  fields("_pulseScale", _pulseScale);
  fields("_duration", _duration);
  fields("_body", _body);
  fields("_text", _text);
}

void BuffsWidgets::ChangeBuffs(std::span<const BuffModel> buffs) {
  Clear();
  // Buffs beyond the last point get no icon: with 5 points and 7 buffs, the first 5 are shown.
  for (size_t place = 0; place < std::min(buffs.size(), _points.size()); ++place) {
    const auto widget = _widgets.emplace_back(MonoPoolExtention::Get(_origin));
    widget->Fill(buffs[place], Bind(this, &BuffsWidgets::OnTooltip));
    widget->Owner().SetParent(_points[place]);
  }
}

Task<> BuffsWidgets::BuffTriggered(std::string_view buffGuid, CancellationToken token) {
  const auto found =
      std::ranges::find_if(_widgets, [&](const auto& widget) { return widget->Model().Guid == buffGuid; });
  return found == _widgets.end() ? Task<>() : (*found)->UsingPulse(token);
}

void BuffsWidgets::Clear() {
  for (const auto& widget : _widgets) widget->Return();
  _widgets.clear();
}

void BuffsWidgets::OnTooltip(BuffWidget& widget, bool isActive) {
  if (isActive) {
    // The name goes on as a key, which ShowTooltip localizes, but the description has to be
    // localized here.
    Origin()->ShowTooltip(widget.Body(), widget.Model().NameKey,
                          LocShortcuts::GetLoc(Origin(), widget.Model().DescKey));
  } else {
    Origin()->HideTooltip(widget.Body());
  }
}

void BuffsWidgets::Describe(Fields& fields) {
  fields("_origin", _origin);
  fields("_points", _points);
}

}  // namespace lk
