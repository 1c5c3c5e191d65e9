#pragma once

#include <memory>
#include <string>

#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Settings.h"

namespace lk {

class GameCore;

/// Offers one board to the session's locations, with the size and the turns of its matches.
class Match3GameLocation final : public AMonoPart<GameCore>, public IPreload {
 public:
  /// The first offer of that board, or an empty reference.
  static Ref<Match3GameLocation> Find(const GameCore& core, const std::string& boardGuid);

  const std::string& Guid() const { return _field.Guid(); }
  void StartMatch();

  Task<> Preload() override;
  void Describe(Fields& fields) override;

 private:
  Asset<GameFieldSettings> _field;
  int _turns = 10;
  Point2Int _fieldSize{6, 6};
  std::shared_ptr<TutorialData> _tutorial;

  Asset<GameFieldSettings> _fieldSettings;
};

}  // namespace lk
