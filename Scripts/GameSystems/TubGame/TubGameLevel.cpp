/*
 * Maps the sprites of an item type and the four sequences of a level to the field names they are
 * stored under.
 */
#include "Scripts/GameSystems/TubGame/TubGameLevel.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Codecs.h"

namespace lk {

void TubItemType::Describe(Fields& fields) {
  fields("_tubSprite", _tubSprite);
  fields("_refSprite", _refSprite);
}

void TubGameLevel::Describe(Fields& fields) {
  fields("_targetSequence", _targetSequence);
  fields("_first", _first);
  fields("_second", _second);
  fields("_third", _third);
}

}  // namespace lk
