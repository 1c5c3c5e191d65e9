/*
 * Shows an expedition's entry in a location by the stage of its story task: hidden, a button that
 * leads to the difficulty choice, or a completed view. The stage is read in Enable, so a later
 * change shows once the point is enabled again.
 */
#include "Scripts/GameSystems/Expeditions/ExpeditionLocationPoint.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/Location/LocationRoot.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {

void ExpeditionLocationPoint::Enable() {
  const StoryStage stage = Origin()->GetPartUpwards<StoryCore>()->GetTaskStage(_expeditionTask);
  if (stage == StoryStage::None) {
    Owner().SetActive(false);
    return;
  }
  // The two views are set separately, so a stage that is neither Active nor Success hides both.
  _button->Owner().SetActive(stage == StoryStage::Active);
  _completeView->SetActive(stage == StoryStage::Success);
  // Added on enabling and removed in Disable, so that enabling the point repeatedly does not make
  // one click open several choices.
  _button->OnClickEvent.Add(this, &ExpeditionLocationPoint::OnClick);
}

void ExpeditionLocationPoint::Disable() { _button->OnClickEvent.RemoveAll(this); }

void ExpeditionLocationPoint::OnClick() { Origin()->GetPartUpwards<ExpeditionsCore>()->ChooseDifficulty(_expedition); }

void ExpeditionLocationPoint::Describe(Fields& fields) {
  fields("_expeditionTask", _expeditionTask);
  fields("_expedition", _expedition);
  fields("_button", _button);
  fields("_completeView", _completeView);
}

}  // namespace lk
