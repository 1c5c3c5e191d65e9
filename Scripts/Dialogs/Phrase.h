#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Flags.h"
#include "Scripts/Dialogs/PhraseAnswer.h"

namespace lk {

class CharacterSettings;

/// One place in a stage line-up.
struct ChangeSpeaker {
  void Describe(Fields& fields);

  Asset<CharacterSettings> Speaker;
};

struct ChangeEmotion {
  void Describe(Fields& fields);

  Asset<CharacterSettings> Character;
  /// The id of an emotion of the character's view.
  std::string Animation;
};

/// One line of a branch. Each of its lists counts only while the matching option is set.
class Phrase {
 public:
  enum class PhraseOption {
    None = 0,
    Conditions = 2,
    Emotions = 4,
    Answers = 8,
    ChangeSpeakers = 16,
    ChangeLayers = 32
  };
  friend void EnableFlags(PhraseOption);

  bool IsHaveCondition() const { return HasFlag(_options, PhraseOption::Conditions); }
  bool IsHaveEmotions() const { return HasFlag(_options, PhraseOption::Emotions); }
  bool IsHaveAnswers() const { return HasFlag(_options, PhraseOption::Answers); }
  bool IsChangeSpeakers() const { return HasFlag(_options, PhraseOption::ChangeSpeakers); }

  /// Empty when the previous speaker goes on.
  const Asset<CharacterSettings>& Speaker() const { return _speaker; }
  /// A text key; empty for a silent phrase.
  const std::string& Text() const { return _text; }
  /// The seconds that a silent phrase lasts; without any it waits for the player.
  float PhraseDuration() const { return _phraseDuration; }
  const std::vector<ChangeEmotion>& EmotionStates() const { return _emotions; }
  const Authored<IDialogCondition>& Conditions() const { return _conditions; }
  const std::vector<PhraseAnswer>& Answers() const { return _answers; }
  const std::vector<ChangeSpeaker>& ChangeSpeakers() const { return _changeSpeakers; }
  bool MayHideAllAnswers() const { return _mayHideAllAnswers; }

  void Describe(Fields& fields);

 private:
  /// Who says it, and who is enlarged on stage; empty keeps the last speaker's name and colours, as for a run of one
  /// character's lines.
  Asset<CharacterSettings> _speaker;
  PhraseOption _options = PhraseOption::None;
  std::vector<ChangeEmotion> _emotions;
  std::string _text;
  float _phraseDuration = 0;
  Authored<IDialogCondition> _conditions;
  std::vector<PhraseAnswer> _answers;
  /// With ChangeSpeakers, the whole new line-up, not an addition: whoever is left out walks off, whoever stays keeps
  /// their place, and a newcomer takes the first free place: right, then left, then between them.
  std::vector<ChangeSpeaker> _changeSpeakers;
  /// The writer's word that the conditions may hide every answer at once, and the dialog then goes on as after a
  /// phrase without answers.
  bool _mayHideAllAnswers = false;
};

}  // namespace lk
