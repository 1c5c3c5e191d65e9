/*
 * Parses tables of `key;text` lines into a dictionary and checks whole folders of them for
 * mistakes. The factories add their sources through AddLines, which keeps each source string and
 * stores views into it; a text is unescaped when it is looked up. Loading, ForEachLine and
 * CheckTables share WalkLines, and so TakeLine and Split, which keeps their idea of a line and an
 * entry the same. A change to the format belongs in those helpers.
 */
#include "Scripts/Cores/Localization/LocalizationPack.h"

#include <map>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/Spelling.h"
#include "Engine/Platform/Files.h"

namespace lk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kTypicalLineLength = 48;

// Both views point into the line given to Split and are good for as long as its buffer lives.
struct Entry {
  std::string_view key;
  std::string_view escapedText;
};

/// Cuts the first line off, with its line feed, carriage return or both.
std::string_view TakeLine(std::string_view& lines) {
  // Without a line feed, find gives npos and substr takes all that is left, so a last line needs
  // no ending.
  std::string_view line = lines.substr(0, lines.find('\n'));
  line = line.substr(0, line.find('\r'));
  lines.remove_prefix(line.size());
  // For "a\r\nb" the line is "a", both ending characters go, and "b" remains. An empty line still
  // loses its ending here, so each call shortens the input and the loop in WalkLines comes to an
  // end.
  if (lines.starts_with('\r')) lines.remove_prefix(1);
  if (lines.starts_with('\n')) lines.remove_prefix(1);
  return line;
}

std::optional<Entry> Split(std::string_view line) {
  const size_t split = line.find(';');
  if (split == std::string_view::npos) return std::nullopt;
  const std::string_view rest = line.substr(split + 1);
  // "a;b;c" gives the key "a" and the text "b". "a;" is an entry with an empty text, and ";b" one
  // with an empty key.
  return Entry{line.substr(0, split), rest.substr(0, rest.find(';'))};
}

/// Walks the lines as the game reads them, giving each one's index from 0 and its entry, if it is one.
template <class Visit>
void WalkLines(std::string_view lines, const Visit& visit) {
  if (lines.starts_with(kByteOrderMark)) lines.remove_prefix(kByteOrderMark.size());
  // A line break at the very end adds no empty line: "a\n" is one line, "a\n\n" is two.
  for (int index = 0; !lines.empty(); ++index) {
    const std::string_view line = TakeLine(lines);
    visit(index, line, Split(line));
  }
}

std::string Unescape(std::string_view escaped) {
  std::string text;
  // The position counts from the start of what is left. In `a\nb` it is 1, so "a" and a real line
  // break are appended, three characters are cut, and "b" is left for the append after the loop.
  for (size_t at = 0; (at = escaped.find("\\n")) != std::string_view::npos; escaped.remove_prefix(at + 2)) {
    text.append(escaped.substr(0, at)).push_back('\n');
  }
  text.append(escaped);
  return text;
}

}  // namespace

LocalizationPack LocalizationPack::FromLines(std::string lines) {
  LocalizationPack pack;
  pack.AddLines(std::move(lines), {});
  return pack;
}

LocalizationPack LocalizationPack::FromFile(const std::filesystem::path& filePath) {
  LocalizationPack pack;
  if (Files::IsFile(filePath)) {
    pack.AddFromFile(filePath);
  } else {
    Log::Error("Not exist pack file " + filePath.string());
  }
  return pack;
}

LocalizationPack LocalizationPack::FromFolder(const std::filesystem::path& folder) {
  if (!Files::IsFolder(folder)) Log::Error("Not exist pack folder " + folder.string());
  LocalizationPack pack;
  for (const auto& file : Files::ListFiles(folder)) {
    // When two files give the same key, the file listed first keeps it.
    if (file.extension() == ".csv") pack.AddFromFile(file);
  }
  return pack;
}

void LocalizationPack::ForEachLine(std::string_view lines, const std::function<void(const Line& line)>& visit) {
  WalkLines(lines, [&](int index, std::string_view line, const std::optional<Entry>& entry) {
    visit({.index = index,
           .whole = line,
           .isEntry = entry.has_value(),
           .key = entry ? entry->key : std::string_view(),
           .escapedText = entry ? entry->escapedText : std::string_view()});
  });
}

bool LocalizationPack::TryParseKeyAndValue(std::string_view line, std::string& key, std::string& text) {
  const std::optional<Entry> entry = Split(line);
  // Both outputs are overwritten even when the line is no entry. The line must not be a view into
  // `key`, because the text is still read from it after this assignment.
  key = entry ? entry->key : "";
  text = entry ? Unescape(entry->escapedText) : "";
  return entry.has_value();
}

void LocalizationPack::AddFromFile(const std::filesystem::path& filePath) {
  AddLines(Files::Read(filePath), filePath.string());
}

std::string LocalizationPack::GetLoc(std::string_view key) const {
  std::string text;
  // An empty key gives an empty text without a warning.
  if (key.empty() || TryGetLoc(key, text)) return text;
  Log::Warning(Format("Not have localization for key {}", key));
  return std::string(key);
}

bool LocalizationPack::TryGetLoc(std::string_view key, std::string& text) const {
  const auto found = _locDictionary.find(key);
  // On a miss `text` stays as the caller passed it.
  if (found == _locDictionary.end()) return false;
  text = Unescape(found->second);
  return true;
}

void LocalizationPack::AddLines(std::string source, std::string_view file) {
  // The string sits behind a shared pointer so that its characters stay in place when _sources
  // grows or the pack is moved or copied. Held directly in the vector, a short string would move
  // its characters along and leave the dictionary's views dangling.
  const std::string_view lines = *_sources.emplace_back(std::make_shared<std::string>(std::move(source)));
  // An estimate that spares rehashing: 4800 characters make room for 100 more entries.
  _locDictionary.reserve(_locDictionary.size() + lines.size() / kTypicalLineLength);
  WalkLines(lines, [&](int index, std::string_view /*line*/, const std::optional<Entry>& entry) {
    if (!entry) {
      // The index counts from 0 here, while CheckTables reports the same line one higher.
      Log::Warning(file.empty() ? Format("Can't parse line {0}", index)
                                : Format("Can't parse line {0} in file {1}", index, file));
    } else if (const auto [kept, isNew] = _locDictionary.try_emplace(entry->key, entry->escapedText); !isNew) {
      // try_emplace kept the first text, so Value0 stays in use and Value1 is dropped.
      Log::Warning(Format("duplicate key {}{}{}. Value0: {}. Value1: {}", entry->key, file.empty() ? "" : " in ", file,
                          Unescape(kept->second), Unescape(entry->escapedText)));
    }
  });
}

std::vector<std::string> LocalizationPack::CheckTables(const std::filesystem::path& folder) {
  std::vector<std::string> mistakes;
  // Where each language gives each key, as "Localization/english/ui.csv:12", and the pack it is in.
  std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> places;
  for (const auto& language : Files::ListFolders(folder)) {
    // Creates the language's record even if its folder holds no tables, so the comparison below
    // reports every key it lacks.
    auto& keys = places[language.filename().string()];
    for (const auto& file : Files::ListFiles(language)) {
      if (file.extension() != ".csv") continue;
      const std::string pack =
          Format("{}/{}/{}", folder.filename().string(), language.filename().string(), file.filename().string());
      const std::string text = Files::Read(file);
      WalkLines(text, [&](int index, std::string_view line, const std::optional<Entry>& entry) {
        const std::string place = Format("{}:{}", pack, index + 1);
        // Comes first and returns, so such a line is not recorded as a key, even if it would parse
        // as one.
        if (line.starts_with('#')) {
          mistakes.push_back(Format("{}: a text table takes no comments, so the game reads this line as {}", place,
                                    entry ? Format("the text of a key '{}'", entry->key) : "a line that is no entry"));
          return;
        }
        if (!entry) {
          mistakes.push_back(Format("{}: {}", place, line.empty() ? "an empty line" : "no ';' after the key"));
          return;
        }
        // A copy, because the entry's views end with `text`, while the keys are compared after all
        // files are read.
        const std::string key(entry->key);
        // The keys are shared by all tables of a language, so a repeat in another file is found
        // too. The chain reports at most one mistake for a line.
        if (const auto [first, isNew] = keys.try_emplace(key, place, pack); !isNew) {
          mistakes.push_back(Format("{}: {}: written twice, first at {}", place, key, first->second.first));
        } else if (const std::string_view letter = CyrillicAmongLatin(key); !letter.empty()) {
          mistakes.push_back(
              Format("{}: {}: the key holds the Cyrillic letter '{}' among Latin ones, which look the "
                     "same, so a file that names it in Latin letters finds no text",
                     place, key, letter));
        } else if (entry->escapedText.empty()) {
          mistakes.push_back(Format("{}: {}: the text is empty", place, key));
        } else if (entry->key.size() + 1 + entry->escapedText.size() < line.size()) {
          // The lengths tell whether anything follows the text: "a;b" is 1 + 1 + 1 = 3 characters,
          // all of the line, but "a;b;c" has 5, so its end is cut off.
          mistakes.push_back(Format("{}: {}: a ';' ends the text after \"{}\"", place, key, entry->escapedText));
        }
      });
    }
  }
  for (const auto& [language, keys] : places) {
    for (const auto& [other, otherKeys] : places) {
      for (const auto& [key, where] : otherKeys) {
        // A key counts as present whichever table of the language holds it. One that two other
        // languages have is reported twice, once for each place.
        if (keys.contains(key)) continue;
        // "Localization/english/ui.csv" becomes "ui.csv", so the message names the table of the
        // same name in the language that lacks the key.
        const std::string pack = where.second.substr(where.second.rfind('/') + 1);
        mistakes.push_back(
            Format("{}: {}: missing from {}/{}/{}", where.first, key, folder.filename().string(), language, pack));
      }
    }
  }
  return mistakes;
}

}  // namespace lk
