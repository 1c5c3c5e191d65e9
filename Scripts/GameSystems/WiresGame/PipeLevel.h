#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Framework/Grids/GridT.h"

namespace lk {

class CanvasGroup;
class PipePart;

/// The root of a wires level, of which each opening plays a fresh copy. The children of `_partsParent` are its cells,
/// row by row from the bottom left; one without a tile gets a random filler.
class PipeLevel final : public Component {
 public:
  /// A level that its random angles happen to solve reports so at once.
  void Run(Callback<void()> onRotated, Callback<void()> onComplete);
  /// Turns the first wrong tile of the path into place.
  void UseTips();
  const std::vector<Ref<PipePart>>& LevelPath() const { return _levelPath; }

  void OnRotated() const { _onRotated(); }
  /// Lights what the current reaches. The level is done when that is every end and no lit wire hangs loose.
  void CheckLevelDone();

  void Describe(Fields& fields) override;

 private:
  void CreateGrid();
  void FindTerminals();
  /// False when the current meets a loose end.
  bool SpreadCurrent();

  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _partsParent;
  Point2Int _levelSize{1, 1};
  std::vector<Template<PipePart>> _rndParts;
  std::vector<Ref<PipePart>> _levelPath;

  GridT<Ref<PipePart>> _partsGrid;
  Point2Int _startPoint;
  std::vector<Point2Int> _endPoints;
  Callback<void()> _onRotated;
  Callback<void()> _onComplete;
};

}  // namespace lk
