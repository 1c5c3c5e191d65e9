#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"

namespace lk {

class GamePreset;
class GameSettings;
class GameSettingsCore;
class GlobalCacheCore;
class SpecialWordsCollection;

/// The root of the application: the origin of its parts and the driver of the frame loop. It lives until the first
/// scene is reloaded, which is how the game returns to the main menu and starts new game plus.
class MainCore final : public Component, public IMonoOrigin<MainCore> {
 public:
  /// Loads the application's files and services and enables the parts; then, if asked, goes on to the main menu. While
  /// another copy of the game owns the data folder, it says so instead, and never ends.
  Task<> Run(bool startMainMenu);
  /// Reloads the first scene, whose new root starts a game from the preset at once.
  static Task<> StartNewGamePlus(Asset<GamePreset> preset);
  /// Opens the main menu behind the fader.
  Task<> StartGame();

  /// Stamped into every save; the load screen refuses older ones.
  int SaveVersion() const { return _saveVersion; }

  Ref<GameSettingsCore> SettingsCore() const { return _settingsCore; }
  Ref<GlobalCacheCore> Cache() const { return _cache; }
  Ref<GameSettings> Settings() const;
  const Asset<SpecialWordsCollection>& GetSpecialWordsCollection() const { return _specialWords; }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnFrame(float delta) override;

  Task<> LeaveToTheRunningCopy();
  void StartAge();
  void StartSettings();

  // These two outlive the reload of the first scene.
  static Asset<GamePreset> _pendingNewGame;
  static bool _wasAgeShow;

  int _saveVersion = 0;
  Asset<SpecialWordsCollection> _specialWords;
  Ref<GameSettingsCore> _settingsCore;
  Ref<GlobalCacheCore> _cache;
};

}  // namespace lk
