/*
 * Gathers the settings types for characters, their stories and quest lines, and the characters'
 * core, into one list of kinds.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/CharsCore/CharacterStorySettings.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/CharsCore/QuestsLineSettings.h"

namespace lk {
namespace {

const KindList<CharacterSettings, CharacterStorySettings, QuestsLineSettings, CharactersCore> kKinds;

}  // namespace
}  // namespace lk
