#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Game/DescriptionCodes.h"
#include "Scripts/Cores/Game/TypeOfLog.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"

namespace lk {

class GameSave;
class InputItem;
class MainCore;
class MainHUD;
enum class SaveType;

/// The root of a play session and the origin of its parts. It lives as long as MainCore; each session stops the
/// previous one and fills the same parts from its own save. It is enabled exactly while a session runs.
class GameCore final : public AMonoPart<MainCore>, public IMonoOrigin<GameCore>, public IUpdatable {
 public:
  /// The one way into play. When the save cannot be started, the player is back in the main menu and the task ends
  /// with the error. A call made while another start is under way does nothing.
  Task<> StartSession(std::shared_ptr<GameSave> save, std::optional<std::vector<std::string>> intro = std::nullopt);

  /// Stops the session for good, behind the fader that the caller has opened. Nothing is saved.
  Task<> StopSession();
  /// Starts the save that "continue" or the quick load found, and says once the game is on screen when a newer one was
  /// passed over because it cannot be read (`passedOver` holds why). Without a save it says that none could be read.
  void StartNewest(std::shared_ptr<GameSave> save, std::string passedOver);

  /// The record of the running session; empty before the first one.
  Ref<GameSave> GetGameSave() const;
  /// Cancelled as soon as the session begins to stop. Flows that must not reach into the next game wait with it.
  CancellationToken SessionToken() const { return _sessionToken; }

  /// Writes the newest auto save. A failure is logged.
  void AutoSave();

  const DescriptionCodes& EventCodes() const { return _eventLocCodes; }
  static void Log(TypeOfLog logType, std::string_view message);

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnAwake() override;
  void Enable() override;
  void Disable() override;

  Task<> LoadSession(std::shared_ptr<GameSave> save, std::optional<std::vector<std::string>> intro);
  Task<> StartFoundSession(std::shared_ptr<GameSave> save, std::string passedOver);
  void SaveToRing(SaveType type);

  Ref<SceneObject> _hudParent;
  Template<MainHUD> _mobileHud;
  DescriptionCodes _eventLocCodes;
  Asset<InputItem> _quickSave;
  Asset<InputItem> _quickLoad;

  std::shared_ptr<GameSave> _save;
  CancellationSource _session;
  CancellationToken _sessionToken;
  bool _isStarting = false;
};

}  // namespace lk
