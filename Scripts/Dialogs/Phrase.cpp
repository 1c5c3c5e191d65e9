/*
 * Describes the fields of a phrase and its stage changes, and attaches checks of what the writer
 * put in them. A check gives an empty text when all is well and a message otherwise. The checks
 * copy the values they need, so each one must be attached after the fields it copies have been
 * described. Some also look at the root object, which lets a phrase be compared with the dialog
 * around it.
 */
#include "Scripts/Dialogs/Phrase.h"

#include "Engine/Core/Format.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/UI/Dialogs/ACharacterView.h"

namespace lk {

void ChangeSpeaker::Describe(Fields& fields) { fields("Speaker", Speaker); }

void ChangeEmotion::Describe(Fields& fields) {
  fields("Character", Character);
  fields("Animation", Animation);
  // The stage passes over an emotion that the portrait lacks, and the face silently stays as it was.
  fields.Check("Animation", [character = Character, emotion = Animation](const Object&) -> std::string {
    // Without a character or a view there are no emotions to compare with, so nothing is reported.
    if (!character || !character->View()) return {};
    const std::vector<std::string> emotions = character->View()->EmotionIds();
    // An empty id passes too. If the portrait has "sad" and "glad", then "sat" is reported along
    // with both names.
    if (emotion.empty() || std::ranges::find(emotions, emotion) != emotions.end()) return {};
    return Format("the portrait of {} has no emotion \"{}\", only {}", character.Guid(), emotion, JoinTexts(emotions));
  });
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
  fields("_mayHideAllAnswers", _mayHideAllAnswers);
  // A saved stage is rebuilt from the dialog's speakers, so one who speaks must be among them.
  fields.Check("_speaker", [speaker = _speaker.Guid()](const Object& root) -> std::string {
    const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
    // Passes when the root is not a dialog, and when the phrase leaves the speaker empty.
    if (!dialog || speaker.empty() || dialog->FindSpeaker(speaker)) return {};
    return Format("\"{}\" is not among the dialog's _speakers", speaker);
  });
  fields.Check("_changeSpeakers", DialogSettings::CheckLineUp(_changeSpeakers));
  // With _options at 12, which is Emotions and Answers, a filled _conditions is reported, while
  // _emotions and _answers are not.
  CheckSwitchedOn(fields, "_emotions", !_emotions.empty(), IsHaveEmotions(), "Emotions", "never shown");
  CheckSwitchedOn(fields, "_conditions", !_conditions.empty(), IsHaveCondition(), "Conditions", "never asked");
  CheckSwitchedOn(fields, "_answers", !_answers.empty(), IsHaveAnswers(), "Answers", "never offered");
  CheckSwitchedOn(fields, "_changeSpeakers", !_changeSpeakers.empty(), IsChangeSpeakers(), "ChangeSpeakers",
                  "never put on stage");
}

void CheckSwitchedOn(const Fields& fields, std::string_view list, bool isGiven, bool isOn, std::string_view option,
                     std::string_view effect) {
  // The decision falls here, so a check that does get attached reports whenever it is run.
  if (!isGiven || isOn) return;
  fields.Check(list, [option = std::string(option), effect = std::string(effect)](const Object&) {
    return Format("these are {}, as _options lacks {}", effect, option);
  });
}

}  // namespace lk
