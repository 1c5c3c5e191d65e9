/*
 * Holds the board, size, turn limit and tutorial of a match, and passes them to the
 * LocationManager when the match starts. Preload must run before StartMatch, because the settings
 * handed over come from _fieldSettings, which Preload fills from _field.
 */
#include "Scripts/GameSystems/MiniGames/Match3/Match3GameLocation.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/UI/Tutorial/TutorialData.h"

namespace lk {

Ref<Match3GameLocation> Match3GameLocation::Find(const GameCore& core, const std::string& boardGuid) {
  for (const Ref<Match3GameLocation> location : core.GetParts<Match3GameLocation>()) {
    if (location->Guid() == boardGuid) return location;
  }
  return nullptr;
}

void Match3GameLocation::StartMatch() {
  OriginParts().GetPart<LocationManager>()->SwapOnMatch3({_fieldSettings, _turns, _fieldSize, _tutorial});
}

Task<> Match3GameLocation::Preload() {
  _fieldSettings = *_field;
  co_return;
}

void Match3GameLocation::Describe(Fields& fields) {
  fields("_field", _field);
  fields("_turns", _turns);
  fields("_fieldSize", _fieldSize);
  fields("_tutorial", _tutorial);
  fields.Require(_fieldSize.x > 0 && _fieldSize.y > 0, "_fieldSize must be at least [1, 1]");
}

}  // namespace lk
