/*
 * Plays a scene as a chain of coroutines. StartScene() builds the view, plays the start steps and
 * shows a state; RunTransition() plays a choice's steps, then shows another state, hands over to
 * another scene or ends this one. SkipScene() sends the censored transition down the same path.
 * The token is checked after the view has loaded and after each step, since the panel may be
 * closed during a wait and the flow must not touch the stage after that.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/UnknownValue.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/InteractableScenes/InteractableSceneSettings.h"
#include "Scripts/InteractableScenes/InteractableState.h"
#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"

namespace lk {

Task<> InteractableScenePanel::Guard(Task<> flow, CancellationToken token) {
  try {
    co_await flow;
    co_return;
  } catch (const CancelledError&) {
    // Cancelling is the ordinary result of closing the panel, so it is neither logged nor answered
    // with an ending.
    throw;
  } catch (const std::exception& error) {
    Log::Error(Log::TextOf(error), this);
  }
  // Stands outside the handler because C++ allows no co_await in a catch block. A cancelled token
  // means that the panel is closed already, and ending it again could repeat the final actions.
  if (!token.IsCancelled()) co_await EndScene(token);
}

Task<> InteractableScenePanel::StartScene(CancellationToken token) {
  if (PlayedScene().WithFade()) {
    co_await BehindFader([=, this] { return PrepareScene(token); }, token);
  } else {
    co_await PrepareScene(token);
  }
  co_await WaitForFader(token);
  co_await PlaySteps(PlayedScene().StartTransitions(), token);
  // A scene without states consists of its start steps alone. The front() below relies on this
  // check.
  if (PlayedScene().States().empty()) co_return co_await EndScene(token);
  _states.Enter(Data()->StartState ? *Data()->StartState : PlayedScene().States().front());
  ShowState();
}

// No view is created on this path, so the steps of _censoredState must do without one, and it must
// not lead to a state, whose choices need the view.
Task<> InteractableScenePanel::SkipScene(CancellationToken token) {
  _fade->SetAlpha(1);
  Origin()->Close<DialogPanel>();
  co_await WaitForFader(token);
  co_await RunTransition(&_censoredState, token);
}

Task<> InteractableScenePanel::PrepareScene(CancellationToken token) {
  const InteractableSceneSettings& scene = PlayedScene();
  Origin()->Close<DialogPanel>();
  const Template<FullscreenDialog> view = co_await scene.GetView(Origin());
  // The panel may have been closed while the view was loading, and a view created now would be
  // left on a closed panel.
  token.ThrowIfCancelled();
  if (!view) throw DataError(Format("the scene '{}' has no view", scene.Guid()));
  _view = Instantiate(*view, _sceneParent->Owner());
  _view->SetForcedAnimation(scene.StartAnimations());
  _fade->SetAlpha(scene.IsFadedOnStart() ? 1 : 0);
  if (!scene.SceneMusic()) co_return;
  // Tells OnDeactivated() to switch the music source back.
  _isPlayingMusic = true;
  AudioCoreExtension::PlayLoopClipOnSource(scene.SceneMusic(), Origin(), MusicSource::SpecialLayer0);
}

Task<> InteractableScenePanel::WaitForFader(CancellationToken token) {
  // A scene that a save opens would otherwise begin before its session runs, and take itself for a memory.
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(Origin());
  co_await WaitUntil([fader] { return !fader->IsOpened(); }, token);
}

// The steps are taken by value, so the list lives in the coroutine's frame through all the waits.
// The view is read once at the start and must exist by then if a step needs it.
Task<> InteractableScenePanel::PlaySteps(TransitionItems steps, CancellationToken token) {
  const InteractableScenePlayData data{
      _textField, _awaitClickMark, _speaker, _dialogPart, _fade, _view, LocShortcuts::LocCoreOf(Origin()),
      IsMemory(), Core()};
  for (const auto& step : steps) {
    if (!step) {
      Log::Warning(Format("has null transition in scene: {}", PlayedScene().Guid()), this);
      continue;
    }
    _startTime = Clock::Now();
    _currentTransitionItem = step;
    if (step->StartDelay() > 0) co_await Delay(step->StartDelay(), token);
    co_await step->Play(data, token);
    // A step may return normally although the panel was closed while it played. Without this check
    // the next one would start on a cleared stage.
    token.ThrowIfCancelled();
  }
  // From here on the submit key takes a choice instead of moving a step on.
  _currentTransitionItem = nullptr;
}

Task<> InteractableScenePanel::RunTransition(const InteractableTransition* transition, CancellationToken token) {
  co_await PlaySteps(transition->Items, token);
  switch (transition->Type) {
    case TransitionType::ToOtherState:
      // An empty target is a valid way to end the scene. One that names no known state throws, and
      // Guard() logs that and ends the scene.
      if (transition->TargetGuid.empty()) co_return co_await EndScene(token);
      if (_states.GoTo(transition->TargetGuid)) co_return ShowState();
      throw DataError(Format("the scene '{}' has no state '{}'", PlayedScene().Guid(), transition->TargetGuid));
    case TransitionType::ToNewScene:
      // With no scene set, the transition falls through and ends like SceneEnd.
      if (transition->Scene) co_return co_await HandOver(transition->Scene, token);
      [[fallthrough]];
    case TransitionType::SceneEnd:
      co_return co_await EndScene(token);
  }
  // Reached only by a value outside the cases above, as each of them returns or throws.
  ThrowUnknown(transition->Type);
}

Task<> InteractableScenePanel::EndScene(CancellationToken token) {
  if (!PlayedScene().IsCloseWithFade()) {
    co_await Tweens::Fade(_canvasGroup, 0, kCloseDuration).Await(token);
    co_return CloseAndGoOn();
  }
  // BehindFader() awaits its step, so the plain call is wrapped to return a task.
  const auto close = [this] {
    CloseAndGoOn();
    return Task<>();
  };
  co_await BehindFader(close, token);
}

// The final actions run while the panel is still open, whereas CloseAndGoOn() closes it first. The
// scene's own NextScene() isn't consulted, because the transition names what follows.
Task<> InteractableScenePanel::HandOver(Asset<GameSceneSettings> next, CancellationToken token) {
  RunFinalActions(PlayedScene());
  const auto playNext = [=, this] {
    Close();
    next->PlayScene(*Origin()->Origin());
    return Task<>();
  };
  // Not the panel's token: a final action may have closed it.
  co_await BehindFader(playNext, token.IsCancelled() ? DestroyToken() : token);
}

// A failure is stored and rethrown only once the fader has closed, since a step that threw would
// otherwise leave the screen covered. The token check stands inside the try so that a panel closed
// while the fader was opening takes the same way out.
Task<> InteractableScenePanel::BehindFader(Callback<Task<>()> step, CancellationToken token) {
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(Origin());
  co_await fader->Open();
  std::exception_ptr failure;
  try {
    token.ThrowIfCancelled();
    co_await step();
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  co_await fader->Close();
  if (failure) std::rethrow_exception(failure);
}

void InteractableScenePanel::CloseAndGoOn() {
  // Looked up before Close() and used after it, so this relies on the asset outliving the panel's
  // data.
  const InteractableSceneSettings& scene = PlayedScene();
  Close();
  RunFinalActions(scene);
  const auto& next = scene.NextScene();
  // The next dialog plays only if it is set and its conditions pass, which are tested after the
  // final actions and so see their effects.
  if (next && next->NextDialog && SafeExtensions::IsSafeAllPass(next->Conditions, *Core(), scene)) {
    next->NextDialog->PlayScene(*Origin()->Origin());
  }
}

void InteractableScenePanel::RunFinalActions(const InteractableSceneSettings& scene) {
  // A copy, so that the filtering leaves the asset's own list alone.
  Authored<IDialogAction> actions = scene.FinalActions();
  // Null entries are dropped in any case. In a memory, only actions that are also IAvailInMemory
  // remain.
  std::erase_if(actions,
                [this](Ref<IDialogAction> action) { return !action || (IsMemory() && !action.As<IAvailInMemory>()); });
  SafeExtensions::SafeInvoke(std::move(actions), *Core(), scene);
}

}  // namespace lk
