#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/UI/Dialogs/ACharacterView.h"

namespace lk {

class Sprite;
class SwitchingImage;

/// A portrait in layers, each with several named pictures. An emotion chooses among them.
class CharacterView final : public ACharacterView {
 public:
  std::vector<std::string> EmotionIds() const override;
  Task<> SetVisibleAsync(bool isVisible, CancellationToken token) override;
  void SetForcedVisible(bool isVisible) override;
  void ChangeEmotionState(std::string_view packName) override;
  void PlayDefault(bool withResetSpeaker) override;
  std::vector<SpeakerBodyState> GetBodyStates() const override { return {}; }

  /// A picture that an emotion asks of a part that the portrait has, but that the part lacks: the face stays as it was.
  struct MissingPicture {
    std::string emotion;
    EBodyPart part;
    std::string picture;
  };
  std::vector<MissingPicture> MissingPictures() const;

  void Describe(Fields& fields) override;

 private:
  struct ParamValue {
    void Describe(Fields& fields);

    EBodyPart Part = EBodyPart::Body;
    std::string Value;
  };

  /// An emotion. The parts that it leaves out stay as they are.
  struct ParamsPack {
    void Describe(Fields& fields);

    std::string Id;
    std::vector<ParamValue> DefaultParams;
  };

  struct BodyVariant {
    void Describe(Fields& fields);

    std::string Name;
    Asset<Sprite> Picture;
  };

  struct BodyPart {
    void Describe(Fields& fields);

    Ref<SwitchingImage> Graphic;
    EBodyPart Part = EBodyPart::Body;
    /// The first is the default.
    std::vector<BodyVariant> Packs;
  };

  void SetSpeakerState(bool /*value*/) override {}

  const ParamsPack* FindEmotion(std::string_view id) const;
  void Show(const ParamValue& choice);
  Vec2 HiddenPlace() const;

  std::vector<BodyPart> _parts;
  std::string _defaultEmotion;
  std::vector<ParamsPack> _emotions;
  float _visibleDuration = 1;
  float _hideDuration = 0.3F;
  /// How far to the side it hides; to the other side when it is mirrored.
  float _offset = -10;

  const ParamsPack* _currentEmotion = nullptr;
  Tween _moveTween;
  /// Where it is or is sliding to.
  bool _isVisible = false;
};

}  // namespace lk
