#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/Grids/Point2Int.h"

namespace lk {

class GameFieldSettings;
class TutorialData;

/// The parameters of one match.
struct Match3Settings {
  Asset<GameFieldSettings> GameSettings;
  int TurnsLimit = 0;
  Point2Int Size;
  /// May be null.
  std::shared_ptr<const TutorialData> Tutorial;
};

}  // namespace lk
