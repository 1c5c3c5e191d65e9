#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Serialization/Node.h"
#include "Scripts/Cores/Main/IGlobalSavable.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class MainCore;

/// Owns the player's settings and their file. Listeners stay with the record they were added to.
class GameSettingsCore final : public AMonoPart<MainCore>, public IGlobalSavable {
 public:
  static std::filesystem::path SavePath();

  Ref<GameSettings> Settings() const { return _data; }

  /// Reads, applies and rewrites the file. The game starts even when it cannot be written.
  Task<> Load(CancellationToken token) override;

  /// Takes the file's values, if it reads, but neither applies them nor deletes a broken file: for a copy of the game
  /// that must leave the files to another.
  void ReadWithoutWriting();

  /// Makes the record the current one, applies it and saves it. For the current one pass `Hold(*Settings())`.
  void ApplyGameSettings(std::shared_ptr<GameSettings> settings);
  /// A failure is logged and thrown on. A file that could not be read at start-up is read again first, and kept while
  /// it still cannot be.
  void SaveSettings();
  static void ClearData();
  /// Marks the values that start-up has settled, a first language among them. Should the file have been unreadable,
  /// only what changes after this is the player's, and is laid over the file's values once it reads.
  void OnStarted();

 private:
  void TakeStoredValues(const GameSettings& stored);

  std::shared_ptr<GameSettings> _data = std::make_shared<GameSettings>();
  bool _isUnread = false;
  Node _started;
};

}  // namespace lk
