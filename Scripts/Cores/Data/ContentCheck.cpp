#include "Scripts/Cores/Data/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Engine/Platform/Files.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Serialization/Forms.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Data/Checks/Checks.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Localization/LocalizableText.h"
#include "Scripts/Cores/Localization/LocalizationPack.h"
#include "Scripts/Cores/Save/SpecialWordsCollection.h"

namespace lk::ContentCheck {
namespace {

constexpr std::string_view kAnswerTemplate = "dialog.answer";

bool IsStart(const Node& taskAction) {
  const Node* logic = taskAction.Find("_logic");
  return !logic || logic->text == "Start" || logic->text == "0";
}

/// A task ends only once it has begun, and a resource task only where a dialog asks its price.
void CheckTasks(const std::vector<Source>& sources, std::vector<std::string>& mistakes) {
  std::set<std::string> started;
  std::set<std::string> offered;
  for (const Source& source : sources) {
    ForEachNode(source.root, [&](const Node& node) {
      if (node.key == "_startTasks") {
        for (const Node& task : node.items) started.insert(task.text);
      }
      if (node.key == "_nextTask") started.insert(node.text);
      const Node* task = node.kind == "TaskAction" ? node.Find("_storyTask") : nullptr;
      if (task && IsStart(node)) started.insert(task->text);
      if (const Node* paid = node.kind == "ResourceQuestDialog" ? node.Find("_task") : nullptr) {
        offered.insert(paid->text);
      }
    });
  }
  for (const Source& source : sources) {
    const Node* type = source.root.kind == "StoryTask" ? source.root.Find("_type") : nullptr;
    if (type && (type->text == "ResourcesCost" || type->text == "2") && !offered.contains(source.Guid())) {
      mistakes.push_back(
          Format("{}:{}: no ResourceQuestDialog offers this task, so its cost can never be paid and it "
                 "never ends",
                 source.place, type->line));
    }
    const Node* required = source.root.kind == "Story" ? source.root.Find("_completeReq") : nullptr;
    for (const Node& task : required ? required->items : std::vector<Node>{}) {
      if (started.contains(task.text)) continue;
      mistakes.push_back(
          Format("{}:{}: _completeReq: nothing starts \"{}\" (no _startTasks, _nextTask or starting "
                 "TaskAction names it), so the story never ends",
                 source.place, task.line, task.text));
    }
  }
}

/// The saved objects of a location are told apart by their _guid, so two of one would share a record.
void CheckObjectGuids(const std::vector<Source>& sources, std::vector<std::string>& mistakes) {
  for (const Source& source : sources) {
    std::map<std::string, int> lines;
    ForEachNode(source.root, [&](const Node& node) {
      const Node* guid = node.type == Node::Type::Map ? node.Find("_guid") : nullptr;
      if (!guid || guid->text.empty()) return;
      if (const auto [first, isNew] = lines.try_emplace(guid->text, guid->line); !isNew) {
        mistakes.push_back(Format("{}:{}: _guid: \"{}\" is taken by another object of this location, at line {}",
                                  source.place, guid->line, guid->text, first->second));
      }
    });
  }
}

/// A value of an authored file, with the names that lead to it, such as "LocalizableUIText._key".
struct Value {
  std::string field;
  std::string text;
  std::string place;
};

void CollectValues(const Node& node, const std::string& owner, const std::string& field, const std::string& place,
                   std::vector<Value>& values) {
  if (node.type == Node::Type::Text)
    values.push_back({owner + "." + field, node.text, Format("{}:{}", place, node.line)});
  for (const Node& item : node.items) {
    const bool isEntry = node.type == Node::Type::Map;
    CollectValues(item,
                  !isEntry            ? owner
                  : node.kind.empty() ? field
                                      : node.kind,
                  isEntry ? item.key : field, place, values);
  }
}

std::set<std::string> KeysOf(const std::filesystem::path& language) {
  std::set<std::string> keys;
  for (const auto& pack : Files::ListFiles(language)) {
    if (pack.extension() != ".csv") continue;
    std::istringstream lines(Files::Read(pack));
    for (std::string line; std::getline(lines, line);) keys.insert(line.substr(0, line.find(';')));
  }
  return keys;
}

/// The pack that the asset of a place takes its texts from; the game looks in all of a language's packs, so this only
/// says where a writer should add one.
std::string PackOf(const std::string& place) {
  const std::string guid = std::filesystem::path(place.substr(0, place.find(':'))).stem();
  try {
    const auto* packed = dynamic_cast<const ILocalizePacked*>(Catalog::Find(guid, TypeFilter::Of<ILocalizePacked>()));
    return packed ? std::string(packed->LocalizationPackName()) : "";
  } catch (const DataError&) {
    return "";
  }
}

// Text keys are plain strings, so a field is taken to hold them when some file gives it a known key.
void CheckTextKeys(const std::filesystem::path& assets, const std::vector<Source>& sources,
                   std::vector<std::string>& mistakes) {
  const std::set<std::string> keys = KeysOf(assets / "Localization" / "english");
  std::vector<Value> values;
  for (const Source& source : sources) CollectValues(source.root, "", "", source.place, values);
  std::set<std::string> textFields;
  for (const Value& value : values) {
    if (keys.contains(value.text) && !Catalog::Contains(value.text)) textFields.insert(value.field);
  }
  const std::vector<std::string> known(keys.begin(), keys.end());
  for (const auto& [field, text, place] : values) {
    const bool isWrittenLikeAKey = text.find('_') != std::string::npos &&
                                   text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    const bool isIdentifier = Catalog::Contains(text) || field.ends_with("uid") || field.ends_with("._key") ||
                              field.ends_with("Branch") || field.ends_with("branchKey");
    const bool isKey = !text.empty() && (textFields.contains(field) || (isWrittenLikeAKey && !isIdentifier));
    if (!isKey || keys.contains(text)) continue;
    const std::string pack = PackOf(place);
    mistakes.push_back(Format("{}: {}: no text '{}' in Localization/english/{}{}", place,
                              field.substr(field.rfind('.') + 1), text, pack, DidYouMean(text, known)));
  }
}

std::vector<std::string> SpecialWordsOfCatalog() {
  std::vector<std::string> words;
  for (const std::string& guid : Catalog::Guids()) {
    try {
      const auto* collection =
          dynamic_cast<const SpecialWordsCollection*>(Catalog::Find(guid, TypeFilter::Of<SpecialWordsCollection>()));
      if (collection) std::ranges::copy(collection->SpecialWords(), std::back_inserter(words));
    } catch (const DataError&) {
      // Named by the catalog's own check.
    }
  }
  return words;
}

/// The keys of the texts that the answer list shows, with their places: answers, menu entries and the ways out.
std::vector<std::pair<std::string, std::string>> AnswerKeys(const std::vector<Source>& sources) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const Source& source : sources) {
    ForEachNode(source.root, [&](const Node& node) {
      const auto add = [&](const Node& key) { keys.emplace_back(key.text, Format("{}:{}", source.place, key.line)); };
      for (const Node& answer : node.key == "_answers" ? node.items : std::vector<Node>{}) {
        if (const Node* text = answer.Find("_text"); text && !text->text.empty()) add(*text);
      }
      if (node.key == "_startPhrase" || node.key == "_defaultQuitAnswer" || node.key == "_defaultBackAnswer") add(node);
    });
  }
  return keys;
}

std::string WouldBeCut(std::string_view place, std::string_view key, std::string_view box, std::string_view language,
                       std::string_view pack) {
  return Format("{}: {}: the {} text does not fit its {} and would end in \"…\"; shorten it in Localization/{}/{}",
                place, key, language, box, language, pack);
}

// An answer keeps its size whatever the player's font size, so it is laid out as the list lays it out, in its own
// template: one that the label has to cut would lose its end.
void CheckAnswersFit(const std::filesystem::path& assets, const std::vector<Source>& sources,
                     std::vector<std::string>& mistakes) {
  const Template<SceneObject> answer(kAnswerTemplate);
  if (!answer) return;
  const auto stage = std::make_shared<SceneObject>("fitting");
  stage->AddComponent<Canvas>();
  const Ref<SceneObject> item = Instantiate(*answer, stage);
  Label& label = *item->GetComponentInChildren<Label>();
  const auto keys = AnswerKeys(sources);
  for (const auto& language : Files::ListFolders(assets / "Localization")) {
    const LocalizationPack texts = LocalizationPack::FromFolder(language);
    for (const auto& [key, place] : keys) {
      std::string text;
      if (!texts.TryGetLoc(key, text)) continue;
      label.SetText(text);
      label.Rectangle().RebuildLayout();
      if (!label.Overflows()) continue;
      mistakes.push_back(WouldBeCut(place, key, "answer", language.filename().string(), PackOf(place)));
    }
  }
  stage->Destroy();
}

/// The pack of a language that holds a key, for the writer to know where to shorten it.
std::string PackHolding(const std::filesystem::path& language, std::string_view key) {
  for (const auto& pack : Files::ListFiles(language)) {
    if (pack.extension() != ".csv") continue;
    std::istringstream lines(Files::Read(pack));
    for (std::string line; std::getline(lines, line);) {
      if (line.substr(0, line.find(';')) == key) return pack.filename();
    }
  }
  return "";
}

/// Where a label's key is written: in the template itself, or else in the one that it uses.
std::string PlaceOfKey(const Source& own, const std::vector<Source>& sources, std::string_view key) {
  std::string place;
  const auto find = [&](const Source& source) {
    ForEachNode(source.root, [&](const Node& node) {
      if (place.empty() && node.key == "LocalizableUIText") {
        if (const Node* written = node.Find("_key"); written && written->text == key) {
          place = Format("{}:{}", source.place, written->line);
        }
      }
    });
  };
  find(own);
  for (const Source& source : sources) {
    if (place.empty()) find(source);
  }
  return place.empty() ? own.place : place;
}

// The interface's labels keep their size whatever the player's font size, and a template's copy can be laid out
// without a scene, where none of its parts wakes up: each label is given its text in each language and the whole
// template is laid out as the canvas lays it out, a label that shrinks to fit at its smallest size. Labels switched off
// in the template are left alone, since their box is only known once the code that shows them has run.
void CheckLabelsFit(const std::filesystem::path& assets, const std::vector<Source>& sources,
                    std::vector<std::string>& mistakes) {
  const auto languages = Files::ListFolders(assets / "Localization");
  std::vector<LocalizationPack> texts;
  for (const auto& language : languages) texts.push_back(LocalizationPack::FromFolder(language));
  for (const Source& source : sources) {
    if (source.root.kind != "Template") continue;
    SceneObject* original = nullptr;
    try {
      original = dynamic_cast<SceneObject*>(Catalog::Find(source.Guid(), TypeFilter::Of<SceneObject>()));
    } catch (const DataError&) {
      // Named by the catalog's own check.
    }
    if (!original) continue;
    const std::shared_ptr<SceneObject> copy = CopyTree(*original);
    const auto bindings = copy->GetComponentsInChildren<LocalizableUIText>();
    if (bindings.empty()) continue;
    // A panel's root is a canvas, whose rectangle the game adds as it does here.
    UIRect& root = UIRect::Of(*copy);
    for (size_t i = 0; i < languages.size(); ++i) {
      std::vector<std::pair<Ref<Label>, std::string>> shown;
      for (const Ref<LocalizableUIText>& binding : bindings) {
        const Ref<Label> label = binding->TextLabel().As<Label>();
        std::string text;
        if (!label || !texts[i].TryGetLoc(binding->Key(), text)) continue;
        label->SetText(text);
        shown.emplace_back(label, binding->Key());
      }
      // A height that follows from a width settles over a few passes, as it does over the game's first frames.
      std::vector<Rect> boxes;
      for (int pass = 0; pass < 8; ++pass) {
        root.RebuildLayout();
        std::vector<Rect> settled;
        for (const auto& [label, key] : shown) settled.push_back(label->Rectangle().LocalRect());
        if (settled == boxes) break;
        boxes = std::move(settled);
      }
      const std::string language = languages[i].filename();
      for (const auto& [label, key] : shown) {
        if (!label->Overflows()) continue;
        mistakes.push_back(
            WouldBeCut(PlaceOfKey(source, sources, key), key, "label", language, PackHolding(languages[i], key)));
      }
    }
  }
}

int LineOf(std::string_view line) {
  const size_t colon = line.find(':');
  const size_t end = line.find(':', colon + 1);
  int number = 0;
  if (colon != std::string_view::npos && end != std::string_view::npos) {
    std::from_chars(line.data() + colon + 1, line.data() + end, number);
  }
  return number;
}

}  // namespace

std::vector<std::string> CheckFit(const std::filesystem::path& assets) {
  std::vector<std::string> mistakes;
  const std::vector<Source> sources = ReadSources(assets, mistakes);
  CheckAnswersFit(assets, sources, mistakes);
  CheckLabelsFit(assets, sources, mistakes);
  return mistakes;
}

std::vector<std::string> CheckSources(const std::filesystem::path& assets) {
  std::vector<std::string> mistakes;
  const std::vector<Source> sources = ReadSources(assets, mistakes);
  CheckTasks(sources, mistakes);
  CheckObjectGuids(sources, mistakes);
  CheckTextKeys(assets, sources, mistakes);
  CheckQuestLogic(sources, mistakes);
  CheckDialogCircles(sources, mistakes);
  CheckEventsPlayed(sources, mistakes);
  CheckPortraitFaces(sources, mistakes);
  return mistakes;
}

std::vector<std::string> CheckTexts(const std::filesystem::path& assets, const std::vector<std::string>& specialWords) {
  std::vector<std::string> mistakes;
  for (const auto& language : Files::ListFolders(assets / "Localization")) {
    for (const auto& file : Files::ListFiles(language)) {
      if (file.extension() != ".csv") continue;
      const std::string pack = file.lexically_relative(assets.parent_path()).string();
      std::istringstream lines(Files::Read(file));
      int number = 0;
      for (std::string line; std::getline(lines, line);) {
        ++number;
        const size_t split = line.find(';');
        if (split == std::string::npos) continue;
        const std::string_view key = std::string_view(line).substr(0, split);
        const std::string_view text = std::string_view(line).substr(split + 1);
        if (std::ranges::count(text, '"') % 2 != 0) {
          mistakes.push_back(
              Format("{}:{}: {}: a '\"' is never closed, and the player would see it", pack, number, key));
        }
        for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
          const size_t close = text.find_first_of("[]", open + 1);
          if (close == std::string_view::npos || text[close] != ']') continue;
          const std::string word(text.substr(open, close - open + 1));
          if (std::ranges::find(specialWords, word) != specialWords.end()) continue;
          mistakes.push_back(
              Format("{}:{}: {}: {} is no special word, and the player would see it as it stands; the "
                     "words are {}{}",
                     pack, number, key, word, JoinTexts(specialWords), DidYouMean(word, specialWords)));
        }
      }
    }
  }
  return mistakes;
}

void SortByPlace(std::vector<std::string>& lines) {
  std::ranges::sort(lines, [](std::string_view left, std::string_view right) {
    const std::string_view leftFile = left.substr(0, left.find(':'));
    const std::string_view rightFile = right.substr(0, right.find(':'));
    if (leftFile != rightFile) return leftFile < rightFile;
    if (LineOf(left) != LineOf(right)) return LineOf(left) < LineOf(right);
    return left < right;
  });
}

std::vector<std::string> Run(const std::filesystem::path& assets) {
  std::vector<std::string> mistakes = Catalog::Validate();
  for (const std::string& mistake : LocalizationPack::CheckTables(assets / "Localization")) {
    mistakes.push_back(Format("{}/{}", assets.filename().string(), mistake));
  }
  std::ranges::move(CheckSources(assets), std::back_inserter(mistakes));
  std::ranges::move(CheckTexts(assets, SpecialWordsOfCatalog()), std::back_inserter(mistakes));
  std::ranges::move(CheckFit(assets), std::back_inserter(mistakes));
  // A file that cannot be parsed is named by the catalog and again by the reading of the sources.
  std::vector<std::string> unique;
  for (std::string& mistake : mistakes) {
    if (std::ranges::find(unique, mistake) == unique.end()) unique.push_back(std::move(mistake));
  }
  SortByPlace(unique);
  return unique;
}

}  // namespace lk::ContentCheck
