#pragma once

#include <vector>

#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/Location/LocationObject.h"

namespace lk {

class NpcSettings;
class ObjectConditionDataAsset;
class SceneObject;
class Sprite;
class SpriteRenderer;

/// A character's small portrait on the map.
class CharacterMark final : public PoolableMono {
 public:
  CharacterMark& Fill(const Asset<Sprite>& characterLocationMark, bool questMark);

  void Describe(Fields& fields) override;

 private:
  Ref<SpriteRenderer> _markRenderer;
  Ref<SpriteRenderer> _questMark;
};

/// Shows in a row who is to be found in a place, and which of them have news.
class CharacterMarks final : public LocationObject {
 public:
  struct CharacterMarkData {
    void Describe(Fields& fields);

    Asset<NpcSettings> Character;
    /// Without one the character is always there.
    Asset<ObjectConditionDataAsset> Condition;
  };

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void AddMark(const NpcSettings& npc);

  Template<CharacterMark> _origin;
  Ref<SceneObject> _content;
  float _offset = 0;
  std::vector<CharacterMarkData> _roomCharacters;
  std::vector<Ref<CharacterMark>> _marks;
};

}  // namespace lk
