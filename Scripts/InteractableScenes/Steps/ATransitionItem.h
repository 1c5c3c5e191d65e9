#pragma once

#include <vector>

#include "Engine/Serialization/Fields.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace lk {

class CanvasGroup;
class DialogTextField;
class FullscreenDialog;
class GameCore;
class Image;
class Label;
class LocCore;
class SceneObject;

/// The pieces of the scene panel that a step works with.
struct InteractableScenePlayData {
  Ref<DialogTextField> TextField;
  Ref<SceneObject> NextMark;
  Ref<Label> SpeakerField;
  Ref<CanvasGroup> DialogPartCanvas;
  Ref<Image> Fade;
  /// Empty under the censored setting.
  Ref<FullscreenDialog> View;
  Ref<LocCore> Loc;
  bool IsMemory = false;
  Ref<GameCore> Core;
};

/// One step of an interactable scene. It belongs to the scene's asset, and keeps the state of the one play in progress.
class ATransitionItem : public virtual Object {
 public:
  /// Seconds to wait before the step starts.
  float StartDelay() const { return _delay; }

  /// The step is over when the task is. A cancelled one leaves the panel's pieces ready for the next scene.
  virtual Task<> Play(InteractableScenePlayData data, CancellationToken token) = 0;
  /// A click, or the submit key.
  virtual void OnClick() {}

  void Describe(Fields& fields) override { fields("_delay", _delay); }

 private:
  float _delay = 0;
};

using TransitionItems = std::vector<std::shared_ptr<ATransitionItem>>;

}  // namespace lk
