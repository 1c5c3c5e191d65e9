#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "Scripts/Cores/Main/IGlobalSavable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class MainCore;

/// What the player has seen in any of their games. It has a file of its own, and outlasts every save.
class GlobalCacheCore final : public AMonoPart<MainCore>, public IGlobalSavable {
 public:
  struct Data {
    void Describe(Fields& fields);

    /// The GUIDs of the dialogs shown.
    std::set<std::string> KeyWasShow;
  };

  static std::filesystem::path SavePath();

  Task<> Load(CancellationToken token) override;

  /// Kept in memory until the next SaveCache.
  void OnDialogShow(const std::string& key) { _data.KeyWasShow.insert(key); }
  bool IsDialogWasShow(const std::string& key) const { return _data.KeyWasShow.contains(key); }

  /// A failure is logged and thrown on. Takes in what the file holds first, as another copy may have seen more; a file
  /// that cannot be read is kept.
  void SaveCache();
  static void ClearData();

 private:
  Data _data;
};

}  // namespace lk
