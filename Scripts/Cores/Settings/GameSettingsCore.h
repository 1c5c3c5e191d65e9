#pragma once

#include <filesystem>
#include <memory>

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

  /// Makes the record the current one, applies it and saves it. For the current one pass `Hold(*Settings())`.
  void ApplyGameSettings(std::shared_ptr<GameSettings> settings);
  /// A failure is logged and thrown on. A file that could not be read at start-up is read again first, and kept while
  /// it still cannot be.
  void SaveSettings();
  static void ClearData();

 private:
  std::shared_ptr<GameSettings> _data = std::make_shared<GameSettings>();
  bool _isUnread = false;
};

}  // namespace lk
