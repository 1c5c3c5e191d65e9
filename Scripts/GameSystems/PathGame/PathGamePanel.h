#pragma once

#include <string>
#include <vector>

#include "Scripts/GameSystems/MiniGames/ALevelPanel.h"
#include "Scripts/GameSystems/PathGame/PathGameLevel.h"
#include "Scripts/GameSystems/PathGame/PathGamePoint.h"

namespace lk {

class CanvasGroup;
class Label;
class PaidTips;
class PunchText;

/// The path game: see a path, then click it from memory. Without a failure callback a failed level starts over.
class PathGamePanel final : public ALevelPanel<PathGameLevel> {
 public:
  const IReadOnlyGrid<Ref<PathGamePoint>>& Grid() const { return _grid; }

  void Describe(Fields& fields) override;

 private:
  void BuildLevel() override;
  void ClearLevel() override;
  void CreateGrid(Point2Int size);
  Task<> ShowPath();
  void OnPointClick(Ref<PathGamePoint> point);
  /// Empty when the whole path is found.
  Ref<PathGamePoint> FirstHiddenPoint() const;
  void Reveal(Ref<PathGamePoint> point);
  void Miss(PathGamePoint& point);
  void OnFailScreenClick();
  Task<> Restart();

  Ref<CanvasGroup> _panelCanvas;
  Ref<SceneObject> _levelContent;
  Template<PathGamePoint> _pointOrigin;
  Template<SceneObject> _lineOrigin;
  Ref<PunchText> _missingCountText;
  Ref<Label> _finalText;
  std::string _doneText;
  std::string _failText;
  Ref<PaidTips> _tips;
  Asset<AudioClip> _stepSound;
  Asset<AudioClip> _missSound;

  int _missingCount = 0;
  GridT<Ref<PathGamePoint>> _grid;
  std::vector<Point2Int> _goodPath;
  CancellationSource _showing{*this};
};

}  // namespace lk
