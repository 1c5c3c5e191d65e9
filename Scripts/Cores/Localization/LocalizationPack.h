#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/Cores/Localization/ILocalizationContainer.h"

namespace lk {

/// One language's texts, read from lines of the form `key;text`. A line that is no entry or repeats a key is logged as
/// a warning and passed over.
class LocalizationPack final : public ILocalizationContainer {
 public:
  static LocalizationPack FromLines(std::string lines);
  /// A missing file or folder is logged as an error and gives an empty pack.
  static LocalizationPack FromFile(const std::filesystem::path& filePath);
  static LocalizationPack FromFolder(const std::filesystem::path& folder);

  /// The text ends at a second semicolon, and `\n` in it breaks the line.
  static bool TryParseKeyAndValue(std::string_view line, std::string& key, std::string& text);

  /// A line of a table as the game reads it, for the content check.
  struct Line {
    /// From 0.
    int index = 0;
    std::string_view whole;
    bool isEntry = false;
    std::string_view key;
    /// Still escaped, up to a second semicolon.
    std::string_view escapedText;
  };
  /// Walks the lines of a table: a byte order mark is skipped, and a line may end with a carriage return too.
  static void ForEachLine(std::string_view lines, const std::function<void(const Line& line)>& visit);

  /// The mistakes of a folder of language folders, one line each and read as the game reads them: lines that are no
  /// entry, keys written twice in a language, empty texts, texts cut short by a ';', and keys that a language lacks.
  static std::vector<std::string> CheckTables(const std::filesystem::path& folder);

  /// Throws when the file cannot be read.
  void AddFromFile(const std::filesystem::path& filePath);

  int Count() const { return static_cast<int>(_locDictionary.size()); }
  /// Warns of an unknown key.
  std::string GetLoc(std::string_view key) const override;
  bool TryGetLoc(std::string_view key, std::string& text) const;

 private:
  /// `file` names the source in warnings, and may be empty.
  void AddLines(std::string source, std::string_view file);

  std::vector<std::shared_ptr<const std::string>> _sources;
  /// Views into the sources, still escaped: most texts are never asked for, and copying them all would slow the start.
  std::unordered_map<std::string_view, std::string_view> _locDictionary;
};

}  // namespace lk
