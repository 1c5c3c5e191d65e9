/*
 * Holds back after being enabled until the session core is enabled too, then tries once to play a
 * waiting scene. Tick takes itself off the updates before it calls CheckContent, so there is no
 * second try until the next Enable. Played scenes are noted by GUID in _data, which goes into the
 * save and thins out _awaitContent on loading.
 */
#include "Scripts/Location/ContentDeliverer.h"

#include <algorithm>

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/InteractableScenes/GameScenes.h"

namespace lk {

void ContentDeliverer::Enable() { UpdateCore::Add(this); }

// Needed when the location closes before Tick has unsubscribed.
void ContentDeliverer::Disable() { UpdateCore::Remove(this); }

void ContentDeliverer::Tick(float /*delta*/) {
  // A save's open scene is restored after its location, and must be found open here.
  if (!Core()->IsEnabled()) return;
  UpdateCore::Remove(this);
  CheckContent();
}

void ContentDeliverer::CheckContent() {
  if (GameScenes::IsAnyPlaying(*GameCoreShortcuts::UIRoot(Core()))) return;
  // The authored order is the priority. A part without conditions is due at once, one without a
  // scene never.
  const auto due = std::ranges::find_if(_awaitContent, [this](const ContentPart& part) { return IsDue(part); });
  if (due == _awaitContent.end()) return;
  due->GameScene->PlayScene(*Core()->Origin());
  // Only the GUID is noted here; the part leaves _awaitContent when a record that holds it is
  // loaded.
  _data.Delivered.Add(due->GameScene.Guid());
}

bool ContentDeliverer::IsDue(const ContentPart& part) const {
  const auto passes = [this](Ref<ITriggerCondition> condition) { return condition->IsPass(*Core()); };
  return part.GameScene && std::ranges::all_of(part.Conditions, passes);
}

void ContentDeliverer::LoadFromData(const Data& data) {
  _data = data;
  std::erase_if(_awaitContent, [this](const ContentPart& part) {
    return !part.GameScene || _data.Delivered.Contains(part.GameScene.Guid());
  });
}

void ContentDeliverer::Describe(Fields& fields) {
  ASavableObject::Describe(fields);
  fields("_awaitContent", _awaitContent);
}

void ContentDeliverer::ContentPart::Describe(Fields& fields) {
  fields("Conditions", Conditions);
  fields("_gameScene", GameScene);
}

}  // namespace lk
