#pragma once

#include <filesystem>
#include <string>

#include "Scripts/Cores/Localization/LocalizationPack.h"

namespace lk {

/// A language that the settings offer. A language folder describes itself with one in its meta.txt.
class AvailableLoc {
 public:
  static constexpr std::string_view kMetaFile = "meta.txt";

  /// The name of the language's folder.
  const std::string& LocId() const { return _locId; }
  const std::string& VisibleName() const { return _visibleName; }
  const std::string& Author() const { return _author; }
  /// How many texts it has for every hundred English ones.
  int Percent() const { return _percent; }
  /// Its entry in the language menu.
  std::string GetLabel() const;

  // For translators' tools; the game never reads the folders.
  std::filesystem::path PathToFolder() const;
  LocalizationPack CreateLocPack() const;
  /// Deletes the language's packs and keeps its description.
  void ClearFolder() const;
  void UpdatePercent();

  void Describe(Fields& fields);

 private:
  friend class LocCash;

  /// Anything is complete when there is no English text.
  static int ShareOf(const LocalizationPack& pack, const LocalizationPack& english);

  std::string _locId;
  std::string _visibleName;
  std::string _author;
  int _percent = 0;
};

}  // namespace lk
