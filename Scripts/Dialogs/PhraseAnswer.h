#pragma once

#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/AnswerData.h"

namespace lk {

class Fields;

/// A list that counts only with its option: given without it, it is a writer's slip that play never shows.
void CheckSwitchedOn(const Fields& fields, std::string_view list, bool isGiven, bool isOn, std::string_view option,
                     std::string_view effect);

/// One answer to a phrase.
class PhraseAnswer {
 public:
  enum class Options { None = 0, HasConditions = 1, HasActions = 2, NotChangeBranch = 4, CharacterPoints = 8 };
  friend void EnableFlags(Options);

  /// The style of play that the answer counts towards.
  enum class ChangeCharacterPoints { None, Performer, Achiever, Leader };

  bool IsHasConditions() const;
  bool IsHasActions() const;
  bool IsNotChangeBranch() const;
  bool IsHasCharacterPoints() const;
  ChangeCharacterPoints CharacterPoints() const { return _characterPoints; }
  const Authored<IDialogCondition>& ShowConditions() const { return _showConditions; }
  const Authored<IDialogAction>& SelectActions() const { return _selectActions; }
  const std::string& BranchKey() const { return _branchKey; }

  /// The answer's entry, or none while its conditions hide it.
  AnswerItems GetAnswers(GameCore& core, AnswerItem& origin, const Callback<void(const PhraseAnswer&)>& onSelect) const;

  void Describe(Fields& fields);

 private:
  Options _options = Options::CharacterPoints;
  ChangeCharacterPoints _characterPoints = ChangeCharacterPoints::None;
  bool _showIfConditionFalse = false;
  Authored<IDialogCondition> _showConditions;
  Authored<IDialogAction> _selectActions;
  std::string _text;
  std::string _branchKey;
};

}  // namespace lk
