#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"

namespace lk {

class CharacterSettings;
class DialogTextField;
class FullscreenDialog;

struct InteractableScenePhrase {
  void Describe(Fields& fields);

  /// Without one, the last speaker's name stays.
  Asset<CharacterSettings> Character;
  std::string Text;
};

/// Shows lines in the text box, each until the player has read it.
class TextTransitionItem final : public ATransitionItem {
 public:
  static constexpr std::string_view kUnknownName = "?????";

  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void OnClick() override { _nextPhrase = true; }
  void Describe(Fields& fields) override;

 private:
  static constexpr float kFadeDuration = 0.3F;

  static void SetSpeaker(const InteractableScenePlayData& data, const Asset<CharacterSettings>& character);
  Task<> WaitUntilRead(Ref<DialogTextField> textField, CancellationToken token);

  std::vector<InteractableScenePhrase> _transitionPhrases;
  bool _nextPhrase = false;
};

struct BubbleScenePhrase {
  void Describe(Fields& fields);

  std::string BubbleId;
  std::string Text;
};

/// Shows lines in the view's speech bubbles, with a click after each.
class BubbleTextTransition final : public ATransitionItem {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void OnClick() override;
  void Describe(Fields& fields) override;

 private:
  std::vector<BubbleScenePhrase> _phrases;
  bool _nextPhrase = false;
  Ref<FullscreenDialog> _view;
};

}  // namespace lk
