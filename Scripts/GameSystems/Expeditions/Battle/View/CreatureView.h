#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vec2.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/IntentionInfo.h"

namespace lk {

class Animator;
class BattleView;
class Collider;
class CreatureSettings;
class PointerHandler;
class SpriteRenderer;
struct ChangeStats;
struct PointerEvent;

/// A creature as it is shown now, which lags behind the model by the steps still to play.
struct CreatureViewData {
  void Apply(const ChangeStats& stats);

  std::string Guid;
  std::string NameKey;
  int Hp = 0;
  int MaxHp = 0;
  int Position = 0;
  Ref<const CreatureSettings> Settings;
  BattleSide Side = BattleSide::Left;
  std::optional<IntentionInfo> Intention;
};

enum class CreaturePivot { Bottom, Center, Top };

/// One creature on the battle scene and the origin of its widgets. Pooled: a `Ref` to it outlives the creature, so
/// whoever waits finds it again by GUID.
class CreatureView final : public AMonoPart<BattleView>, public IMonoOrigin<CreatureView>, public IMonoPoolable {
 public:
  enum class SelectionState { Hide, Enemy, Ally };

  void Fill(CreatureViewData data);
  /// Leaves the battle view and goes back to the pool.
  void Kill();

  CreatureViewData& Data() { return _data; }
  const CreatureViewData& Data() const { return _data; }
  const std::string& Guid() const { return _data.Guid; }
  const Ref<Collider>& Body() const { return _body; }
  Ref<MonoPooledObject> PooledObject() const override { return _pooledRoot; }

  // Points of the world.
  Vec2 BodyCenter() const;
  Vec2 SpellSource() const;
  /// Where the creature stands when it is neither sliding nor charging.
  Vec2 Home() const;
  void SetPlaceInRow(Vec2 localPosition) { _placeInRow = localPosition; }

  void SetCurrentTurn(bool isCurrent);
  void SetSelectionState(SelectionState state);
  void UpdateIntention(std::optional<IntentionInfo> intention);

  /// The creature tooltip, at this view's body or at one of its icons.
  void ShowTooltip(Ref<Collider> body, std::string_view nameKey, std::string_view description) const;
  void HideTooltip(Ref<Collider> body) const;
  /// What the info box at this view's body or at one of its icons explains, in the world.
  Rect TooltipArea(const Collider& body) const;
  /// Adds the world boxes of what it shows around its body, of those that show: its sign, speech bubble, health bar and
  /// buff icons.
  void AddOverlays(std::vector<Rect>& areas) const;
  /// The world box of its body with all that it shows around it.
  Rect WholeArea() const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override { CreateHolder(); }
  void Enable() override;
  void Disable() override;

 private:
  void OnClick(const PointerEvent& event);
  void OnEnter(const PointerEvent& event);
  void OnExit(const PointerEvent& event);

  Ref<SceneObject> _tooltipParent;
  Ref<SceneObject> _spellSource;
  Ref<SceneObject> _bodyObject;
  Ref<Animator> _animator;
  /// The range of seconds by which the idle animation is put ahead, so that equal creatures are out of step.
  Vec2 _randomOffset;
  Ref<Collider> _body;
  Ref<SpriteRenderer> _selection;
  Ref<MonoPooledObject> _pooledRoot;
  Ref<PointerHandler> _bodyHandler;
  Ref<SceneObject> _turnIndicator;

  CreatureViewData _data;
  Vec2 _placeInRow;
};

}  // namespace lk
