/*
 * Gathers the match-3 classes handled by the serialization code into one KindList. Input is listed
 * through its creators, GroupInput and LineInput, as their AddComponent makes the managers at run
 * time.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/MiniGames/Match3/CollectItemPart.h"
#include "Scripts/GameSystems/MiniGames/Match3/FlyChip.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/GroupGenerator.h"
#include "Scripts/GameSystems/MiniGames/Match3/GroupInputManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/LineInputManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3BackgroundController.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3GameLocation.h"
#include "Scripts/GameSystems/MiniGames/Match3/TurnCharger.h"

namespace lk {

namespace {

// The unnamed namespace keeps this name apart from the kKinds of the path game.
const KindList<Match3GameLocation, GameFieldSettings, Match3Field, Match3BackgroundController, TurnCharger, GameChip,
               CollectItemPart, FieldCell, FlyChip, RandomGenerator, GroupGenerator, GroupInput, LineInput>
    kKinds;

}  // namespace

}  // namespace lk
