#pragma once

#include <string>
#include <vector>

#include "Scripts/Cores/Days/PartOfDay.h"
#include "Scripts/Location/LocationObject.h"

namespace lk {

class Animator;
class Sprite;
class SpriteRenderer;

struct DayPartSprite {
  void Describe(Fields& fields);

  PartOfDay Part = PartOfDay::Morning;
  Asset<Sprite> Picture;
};

/// Shows the sprite for the part of the day. Without one, the authored sprite stays.
class ChangeSpriteByDayPart final : public LocationObject {
 public:
  void Describe(Fields& fields) override;

 private:
  void Enable() override;

  /// Left out, it is the one on the same object.
  Ref<SpriteRenderer> _renderer;
  std::vector<DayPartSprite> _sprites;
};

/// Sets an animator's flag for the part of the day.
class AnimatorByDayPart final : public LocationObject {
 public:
  struct DayBool {
    void Describe(Fields& fields);

    PartOfDay Part = PartOfDay::Morning;
    std::string Name;
    bool Value = false;
  };

  void Describe(Fields& fields) override;

 private:
  void Enable() override;

  /// Left out, it is the one on the same object.
  Ref<Animator> _animator;
  std::vector<DayBool> _sprites;
};

}  // namespace lk
