#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class BattleView;
class CreatureView;
class Sprite;
class SpriteRenderer;

/// The backdrop and the two rows in which the creatures stand.
class Battlefield final : public AMonoPart<BattleView> {
 public:
  void SetBackground(const Asset<Sprite>& sprite);
  void AddView(CreatureView& view, bool forced);
  /// The others slide together.
  void RemoveView(CreatureView& view);
  /// Forgets the views without touching them.
  void Clear();

  void Describe(Fields& fields) override;

 private:
  /// A row centred on its object, the first view furthest to the right.
  class BattlefieldSide {
   public:
    void AddView(CreatureView& view, bool forced);
    void RemoveView(CreatureView& view);
    void Clear();
    void Describe(Fields& fields);

   private:
    void UpdatePositions(bool forced);

    float _slotSize = 0;
    float _moveVelocity = 0;
    Ref<SceneObject> _transform;

    std::vector<Ref<CreatureView>> _views;
    Sequence _moveSequence;
  };

  BattlefieldSide& RowOf(const CreatureView& view);

  Ref<SpriteRenderer> _background;
  BattlefieldSide _leftSide;
  BattlefieldSide _rightSide;
};

}  // namespace lk
