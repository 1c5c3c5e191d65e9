#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/UI/Dialogs/DialogSpeakersState.h"

namespace lk {

/// A character's portrait, as the speaker stage drives it. It is the only child of a holder, which the stage moves
/// between slots and which grows while the character speaks.
class ACharacterView : public Component {
 public:
  virtual std::vector<std::string> EmotionIds() const = 0;
  /// Slides in or out. A later call takes over, and ends this one.
  virtual Task<> SetVisibleAsync(bool isVisible, CancellationToken token) = 0;
  virtual void SetForcedVisible(bool isVisible) = 0;
  /// An unknown emotion changes nothing.
  virtual void ChangeEmotionState(std::string_view packName) = 0;
  virtual void PlayDefault(bool withResetSpeaker) = 0;
  virtual std::vector<SpeakerBodyState> GetBodyStates() const = 0;

  Ref<SceneObject> ParentItem() const { return _parent; }
  void SetParentItem(Ref<SceneObject> holder);
  void SetScales(Vec2 baseScale, Vec2 speakScale);
  bool IsSpeak() const { return _isSpeak; }
  void SetAsSpeaker(bool value);

 private:
  virtual void SetSpeakerState(bool value) = 0;

  Vec2 _speakerScale{1, 1};
  Vec2 _baseScale{1, 1};
  Tween _speakerTween;
  Ref<SceneObject> _parent;
  bool _isSpeak = false;
};

}  // namespace lk
