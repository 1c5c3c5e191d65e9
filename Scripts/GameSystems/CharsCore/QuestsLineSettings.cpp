/*
 * Picks the answer that a relationship line adds to a character's menu. The line asks StoryCore
 * how far each stage's story has come, and the stage that is next checks its conditions and rents
 * an answer that starts its dialog. No progress is stored here.
 */
#include "Scripts/GameSystems/CharsCore/QuestsLineSettings.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {

bool QuestLineStage::IsPass(GameCore& core) const {
  // A stage without conditions passes, since all_of is true for an empty range.
  return std::ranges::all_of(_conditions, [&](Ref<IDialogCondition> condition) { return condition->IsPass(core); });
}

Ref<AnswerItem> QuestLineStage::GetAnswer(const MenuContext& menu, AnswerMarkType markType) const {
  return menu.Rent({.Text = _startPhrase, .OnClick = menu.Starting(_dialog), .MarkType = markType});
}

void QuestLineStage::Describe(Fields& fields) {
  fields("_startPhrase", _startPhrase);
  fields("_dialog", _dialog);
  fields("_stageStory", _stageStory);
  fields("_conditions", _conditions);
}

std::vector<std::string> QuestsLineSettings::Stages() const {
  std::vector<std::string> guids;
  std::ranges::transform(_stage, std::back_inserter(guids), &QuestLineStage::StoryGuid);
  return guids;
}

AnswerItems QuestsLineSettings::GetQuestLineAnswer(const MenuContext& menu) const {
  const Ref<StoryCore> stories = menu.Core.GetPart<StoryCore>();
  // Only finished stages are stepped over. With the stories at Success, None, None, the second
  // stage decides alone: if its conditions fail, the third is not looked at.
  for (const QuestLineStage& stage : _stage) {
    const StoryStage progress = stories->GetStoryStage(stage.StoryGuid());
    if (progress == StoryStage::Success) continue;
    if (progress == StoryStage::None && stage.IsPass(menu.Core)) return {stage.GetAnswer(menu, _markType)};
    break;
  }
  return {};
}

void QuestsLineSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_markType", _markType);
  fields("_stage", _stage);
}

}  // namespace lk
