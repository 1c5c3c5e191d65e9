#include "Scripts/Dialogs/Phrase.h"

#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

namespace lk {

void ChangeSpeaker::Describe(Fields& fields) { fields("Speaker", Speaker); }

void ChangeEmotion::Describe(Fields& fields) {
  fields("Character", Character);
  fields("Animation", Animation);
}

void Phrase::Describe(Fields& fields) {
  fields("_speaker", _speaker);
  fields("_options", _options);
  fields("_emotions", _emotions);
  fields("_text", _text);
  fields("_phraseDuration", _phraseDuration);
  fields("_conditions", _conditions);
  fields("_answers", _answers);
  fields("_changeSpeakers", _changeSpeakers);
}

}  // namespace lk
