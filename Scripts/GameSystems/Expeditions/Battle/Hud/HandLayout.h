#pragma once

#include <string>
#include <vector>

#include "Engine/UI/LayoutGroup.h"

namespace lk {

/// The cards of a hand side by side, or fanned out and overlapping once they no longer fit. A card lies over the one
/// before it, and the raised card, a little bigger, over them all while keeping its place.
///
/// Each card takes the pointer only on the strip of it that shows while no card is raised: its `Reach` child, which
/// the layout sizes to that strip whatever the card's scale. So the pointer picks the same card whether another is
/// raised or not, and can go from any card to any other.
///
/// A card's `Title` child keeps within that strip too, so that the next card does not cover it: its right margin
/// becomes its left one plus the width covered, and its text wraps or shrinks to fit. Only in a hand so crowded that
/// the strip cannot hold the title at the smallest size does the title keep the card's width, to be read whole once
/// raised, as the raised card always shows it.
///
/// Raising a card makes it the last of its siblings, so that it is drawn over the others, and lowering it puts it back.
/// While a card is raised the row may only be emptied, and a card must be lowered before it leaves.
class HandLayout final : public LayoutGroup {
 public:
  void Raise(UIRect& card);
  void Lower(UIRect& card);

  void Arrange(Axis axis) const override;
  void Describe(Fields& fields) override;

 private:
  float MeasureChildren(Axis axis) const override;
  /// The cards in the order of their places, the raised one in its own. Valid until the next call.
  const std::vector<UIRect*>& Cards() const;
  bool IsLaidOut(const SceneObject& child) const;
  float NaturalLength(const std::vector<UIRect*>& cards) const;
  float ScaleOf(const UIRect& card) const;
  void ArrangeAlong(const std::vector<UIRect*>& cards) const;
  void ArrangeAcross(const std::vector<UIRect*>& cards) const;
  void PlaceReach(const UIRect& card, float width) const;
  void FitTitle(const UIRect& card, float shown) const;

  float _spacing = 16;
  /// The tilt of the outermost cards of a fanned hand, in degrees.
  float _tilt = 6;
  /// How far the outermost cards of a fanned hand sit below the middle.
  float _sink = 12;
  float _raisedScale = 1.2F;
  std::string _reach = "Reach";
  /// How far a strip reaches under the next card, so that the tilted strips leave no gap between them.
  float _reachOverlap = 8;
  std::string _title = "Title";

  Ref<UIRect> _raised;
  int _raisedIndex = 0;
  /// Kept from one layout to the next, so that laying the hand out each frame allocates nothing.
  mutable std::vector<UIRect*> _cards;
};

}  // namespace lk
