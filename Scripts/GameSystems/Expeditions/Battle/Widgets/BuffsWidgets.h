#pragma once

#include <optional>
#include <span>

#include "Engine/Core/Callback.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"

namespace lk {

class Collider;
class CreatureView;
class SpriteRenderer;
class WorldLabel;

/// The pooled icon of one buff on a creature.
class BuffWidget final : public PoolableMono, public IHoverHandler {
 public:
  using TooltipCallback = Callback<void(BuffWidget&, bool)>;

  void Fill(const BuffModel& model, TooltipCallback onTooltip);
  const BuffModel& Model() const { return _model.value(); }
  const Ref<Collider>& Body() const { return _body; }
  Task<> UsingPulse(CancellationToken token);

  void OnPointerEnter(const PointerEvent& /*event*/) override { _onTooltip(*this, true); }
  void OnPointerExit(const PointerEvent& /*event*/) override { _onTooltip(*this, false); }
  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  Ref<SpriteRenderer> _img;
  Vec2 _pulseScale{1, 1};
  /// Of each half of the pulse.
  float _duration = 0;
  Ref<Collider> _body;
  Ref<WorldLabel> _text;

  TooltipCallback _onTooltip;
  std::optional<BuffModel> _model;
};

/// A creature's buff icons, as many as it has places for.
class BuffsWidgets final : public AMonoPart<CreatureView> {
 public:
  void ChangeBuffs(std::span<const BuffModel> buffs);
  /// Ends with the icon's pulse, or at once when the buff has no icon.
  Task<> BuffTriggered(std::string_view buffGuid, CancellationToken token);
  void Describe(Fields& fields) override;

 protected:
  void Disable() override { Clear(); }

 private:
  void Clear();
  void OnTooltip(BuffWidget& widget, bool isActive);

  Template<BuffWidget> _origin;
  std::vector<Ref<SceneObject>> _points;

  std::vector<Ref<BuffWidget>> _widgets;
};

}  // namespace lk
