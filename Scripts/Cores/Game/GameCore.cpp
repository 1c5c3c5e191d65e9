#include "Scripts/Cores/Game/GameCore.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/HUD/MainHUD.h"

namespace lk {

Task<> GameCore::StartSession(std::shared_ptr<GameSave> save, std::optional<std::vector<std::string>> intro) {
  if (std::exchange(_isStarting, true)) co_return;
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(this);
  const Ref<CameraController> camera = GameCoreShortcuts::Camera(this);

  std::exception_ptr failure;
  try {
    camera->SetRaycasterActive(false);
    co_await fader->Open();
    co_await StopSession();
    co_await LoadSession(std::move(save), std::move(intro));
  } catch (const CancelledError&) {
    _isStarting = false;
    throw;
  } catch (const std::exception&) {
    failure = std::current_exception();
  }

  if (failure) {
    co_await StopSession();
    _save.reset();
    _sessionToken = _session.Token();
    UpdateCore::ChangeGameState(GameState::RegularGameplay);
    co_await Origin()->StartGame();
  }
  _isStarting = false;
  // Voted before the curtain lifts, because a quick load during that fade takes the votes over.
  camera->SetRaycasterActive(true);
  co_await fader->Close();
  if (failure) std::rethrow_exception(failure);
}

Task<> GameCore::StopSession() {
  _session.Cancel();
  // The closing panels' callbacks run now, while the old game is still the current one.
  GameCoreShortcuts::UIRoot(this)->CloseAllAtOnce();
  AudioCoreExtension::SwitchSource(this, MusicSource::Regular);
  DisablePart();
  const Task<> unloading = GetPart<LocationManager>()->UnloadLocation();

  // Whatever those callbacks and the cancelled flows have left open is not the next game's business.
  FadePanelShortcuts::FadePanel(this)->TakeOver();
  GameCoreShortcuts::Camera(this)->TakeOverRaycaster();
  co_await unloading;
  GetPart<MainHUD>()->ResetVisible();
}

Task<> GameCore::LoadSession(std::shared_ptr<GameSave> save, std::optional<std::vector<std::string>> intro) {
  Owner().SetActive(true);
  _save = save;
  _sessionToken = _session.Token();
  if (intro) co_await FadePanelShortcuts::FadePanel(this)->ShowIntro(*intro);

  std::vector<Task<>> preloads;
  for (const auto part : Holder().GetPartsWithInterface<IPreload>()) preloads.push_back(part->Preload());
  co_await WhenAll(std::move(preloads));

  UpdateCore::ChangeGameState(GameState::RegularGameplay);
  co_await save->LoadGame(this);
  EnablePart();
}

Task<> GameCore::StartFoundSession(std::shared_ptr<GameSave> save, std::string passedOver) {
  co_await StartSession(save);
  // A start that was refused, or overtaken by another, has nothing to explain.
  if (passedOver.empty() || _save != save) co_return;
  DataFolder::Tell({.MessageKey = "saves_loaded_older",
                    .Arguments = {{.Text = save->SaveDate()}},
                    .Details = std::move(passedOver),
                    .IsOnce = false});
}

void GameCore::StartNewest(std::shared_ptr<GameSave> save, std::string passedOver) {
  if (save) return StartFoundSession(std::move(save), std::move(passedOver)).Forget();
  // Saves that are all damaged are no reason to do nothing in silence.
  if (!passedOver.empty()) {
    DataFolder::Tell({.MessageKey = "saves_none_readable", .Details = std::move(passedOver), .IsOnce = false});
  }
}

Ref<GameSave> GameCore::GetGameSave() const { return _save; }

void GameCore::AutoSave() { SaveToRing(SaveType::Auto); }

void GameCore::SaveToRing(SaveType type) {
  // A game that is being abandoned must not become the one that "continue" finds.
  if (_sessionToken.IsCancelled()) return;
  lk::Log::Guarded(this, [&] {
    try {
      SaveUtility::SpecialSave(GetGameSave()->SaveGame(*this), type);
    } catch (const FileError& error) {
      // A full disk or a folder without rights, which the file layer tells the player.
      lk::Log::Warning(error.what(), this);
    }
  });
}

void GameCore::Tick(float /*delta*/) {
  if (FadePanelShortcuts::FadePanel(this)->IsOpened()) return;
  if (InputCoreShortcuts::IsPressedThisFrame(_quickSave, this)) {
    SaveToRing(SaveType::Quick);
  } else if (InputCoreShortcuts::IsPressedThisFrame(_quickLoad, this)) {
    std::string passedOver;
    std::shared_ptr<GameSave> save = SaveUtility::GetLastQuickSave(&passedOver);
    StartNewest(std::move(save), passedOver);
  }
}

void GameCore::Log(TypeOfLog logType, std::string_view message) {
  switch (logType) {
    case TypeOfLog::Message:
      return lk::Log::Information(message);
    case TypeOfLog::Warning:
      return lk::Log::Warning(message);
    case TypeOfLog::Error:
      return lk::Log::Error(message);
  }
  throw std::out_of_range("logType");
}

// Before either root looks for its parts: the HUD is one of ours, and its tooltip areas are the application's.
void GameCore::OnCreated() { Instantiate(*_mobileHud, _hudParent); }

void GameCore::OnAwake() { CreateHolder(); }

void GameCore::Enable() {
  Holder().Enable();
  UpdateCore::Add(this);
}

void GameCore::Disable() {
  _session.Cancel();
  Holder().Disable();
  UpdateCore::Remove(this);
}

void GameCore::Describe(Fields& fields) {
  fields("_hudParent", _hudParent);
  fields("_mobileHud", _mobileHud);
  fields("_eventLocCodes", _eventLocCodes);
  fields("_quickSave", _quickSave);
  fields("_quickLoad", _quickLoad);
}

}  // namespace lk
