#pragma once

#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/MenuContext.h"

namespace lk {

class Story;

/// One step of a relationship line: a dialog, which is expected to begin the step's story.
class QuestLineStage {
 public:
  const std::string& StoryGuid() const { return _stageStory.Guid(); }
  /// A condition that throws is not caught here.
  bool IsPass(GameCore& core) const;
  Ref<AnswerItem> GetAnswer(const MenuContext& menu, AnswerMarkType markType) const;

  void Describe(Fields& fields);

 private:
  std::string _startPhrase;
  Asset<DialogSettings> _dialog;
  Asset<Story> _stageStory;
  Authored<IDialogCondition> _conditions;
};

/// A relationship line, whose stages are offered one at a time at the top of the character's menus.
class QuestsLineSettings final : public LocalizableSO {
 public:
  /// The story GUID of each stage.
  std::vector<std::string> Stages() const;
  /// The answer of the first unfinished stage; none while that stage is under way or its conditions fail.
  AnswerItems GetQuestLineAnswer(const MenuContext& menu) const;

  std::string_view LocalizationPackName() const override { return "dialogs.csv"; }
  void Describe(Fields& fields) override;

 private:
  AnswerMarkType _markType = AnswerMarkType::Romantic;
  std::vector<QuestLineStage> _stage;
};

}  // namespace lk
