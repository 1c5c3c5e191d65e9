#pragma once

#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

/// The places on a creature where effects appear.
class PivotController final : public AMonoPart<CreatureView> {
 public:
  /// The view's own object for a pivot that is not listed.
  Ref<SceneObject> GetPivot(CreaturePivot pivot) const {
    const auto found = std::ranges::find(_pivots, pivot, &PivotPair::pivot);
    return found == _pivots.end() ? Origin()->Owner() : found->transform;
  }

  void Describe(Fields& fields) override { fields("_pivots", _pivots); }

 private:
  struct PivotPair {
    void Describe(Fields& fields) {
      fields("_pivot", pivot);
      fields("_transform", transform);
    }

    CreaturePivot pivot = CreaturePivot::Bottom;
    Ref<SceneObject> transform;
  };

  std::vector<PivotPair> _pivots;
};

}  // namespace lk
