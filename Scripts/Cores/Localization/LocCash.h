#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Localization/AvailableLoc.h"

namespace lk {

class TextFile;

/// The text tables of every language, which the build packs from Assets/Localization into the asset `text.tables`.
/// A language is read only when it is selected, and English when a text is first missed.
class LocCash final : public DataAsset {
 public:
  using Path = std::filesystem::path;

  static constexpr std::string_view kFolderName = "Localization";
  static constexpr std::string_view kEngLangFolder = "english";
  static constexpr std::string_view kRusLangFolder = "russian";

  static constexpr std::string_view kDialogs = "dialogs.csv";
  static constexpr std::string_view kInteractableScenes = "interactable_scenes.csv";
  static constexpr std::string_view kUi = "ui.csv";
  static constexpr std::string_view kStories = "stories.csv";
  static constexpr std::string_view kMemories = "memory.csv";
  static constexpr std::string_view kItems = "items.csv";
  static constexpr std::string_view kCharacters = "characters.csv";
  static constexpr std::string_view kCharacterStory = "characters_stories.csv";
  static constexpr std::string_view kPlanets = "planets.csv";
  static constexpr std::string_view kVault = "vault.csv";
  static constexpr std::string_view kExpeditions = "expeditions.csv";
  static constexpr std::string_view kTutorials = "tutorials.csv";

  /// The text in the selected language, else in English, else the key.
  std::string GetLoc(std::string_view key) const;
  /// A language that is not offered changes nothing.
  void ChangeLocalization(const std::string& newValue);
  /// Takes up the selected language's lines.
  void OnLocalizationChanged();
  const LocalizationPack& DefaultPack() const { return *GetDefaultLocPack(); }

  /// In menu order.
  const std::vector<AvailableLoc>& AvailableLocs() const { return _availLoc; }
  std::vector<std::string> AvailLocs() const;
  /// For a player whose own language is not offered.
  const std::string& DefaultLang() const { return _default; }

  // For translators' tools; the game never reads the folders.
  static Path Folder();
  static Path LocNameToPath(std::string_view locName) { return Folder() / locName; }
  static Path EngFolder() { return LocNameToPath(kEngLangFolder); }
  static Path RusFolder() { return LocNameToPath(kRusLangFolder); }
  static Path EngDialogs() { return EngFolder() / kDialogs; }
  static Path RusDialogs() { return RusFolder() / kDialogs; }
  static std::vector<Path> GetLocalizationFolders();
  /// The packs in a folder and below it.
  static std::vector<Path> LangFilesInFolder(const Path& folder);
  /// Describes a language folder; nothing for a path that ends without a name.
  std::optional<AvailableLoc> GetData(const Path& folderPath) const;

  void Describe(Fields& fields) override;

 private:
  using SharedPack = std::shared_ptr<const LocalizationPack>;

  struct CachedLocPack {
    void Describe(Fields& fields);

    std::string _visibleName;
    std::string _name;
    /// A file of its own, so that a language nobody selects costs nothing.
    Asset<TextFile> _lines;
  };

  const CachedLocPack* FindCached(std::string_view name) const;
  SharedPack ReadPack(std::string_view name) const;
  const SharedPack& GetDefaultLocPack() const;

  std::vector<AvailableLoc> _availLoc;
  std::string _default;
  std::vector<CachedLocPack> _mobileLocs;

  std::string _selectedLoc;
  SharedPack _pack;
  mutable SharedPack _defaultPack;
};

}  // namespace lk
