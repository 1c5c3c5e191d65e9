/*
 * Counts down a task's timer and completes the task.
 */
#include "Scripts/GameSystems/StorySystem/StoryTaskState.h"

#include "Engine/Core/Math.h"

namespace lk {

int StoryTaskState::DaysLeft(int today) const {
  // Started on day 3 with 5 days, it gives 2 on day 6 and 0 on day 8. Huge values stop at the
  // integer limits instead of wrapping round.
  return SaturatingSubtract(SaturatingAdd(_startDay, GetAsset()->Days()), today);
}

void StoryTaskState::OnComplete(GameCore& core) {
  // Set first, so that the actions already see the task as done.
  _stage = StoryStage::Success;
  SafeExtensions::SafeInvoke(GetAsset()->CompleteActions(), core, *GetAsset());
}

void StoryTaskState::Describe(Fields& fields) {
  AssetState::Describe(fields);
  fields("_startDay", _startDay);
  fields("_stage", _stage);
}

}  // namespace lk
