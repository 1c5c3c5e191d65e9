#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Catalog.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Serialization/Kinds.h"
#include "Engine/Serialization/Node.h"
#include "Scripts/Cores/Localization/LocalizationPack.h"

namespace lk::ContentCheck {

/// One line of a text table, as the game reads it.
struct TextLine {
  std::string key;
  /// Still escaped, and without what a further ';' adds, which the game never shows.
  std::string text;
  /// "Assets/Localization/english/ui.csv:12".
  std::string place;
  /// "ui.csv".
  std::string pack;
};

/// One language's tables: the pack the game builds from them, and their lines with their places.
struct Language {
  std::string name;
  LocalizationPack texts;
  std::vector<TextLine> lines;

  /// The pack that gives a key, or empty.
  std::string PackHolding(std::string_view key) const;
};

/// Everything that the checks read, loaded once before any of them runs. A check only reads it, so that the checks are
/// free to run in any order.
struct Content {
  /// The files of `assets`, which the catalog must have mounted, and their text tables. What the catalog has mounted
  /// under them is looked up there, but not checked.
  static Content Load(const std::filesystem::path& assets);

  std::filesystem::path assets;
  /// The YAML files that parse.
  std::vector<Catalog::Source> sources;
  std::vector<Language> languages;
  /// Such as "[hero_name]", which the game puts in place of the word.
  std::vector<std::string> specialWords;

  /// The language that the game falls back on, which every text must have; null when the data has none.
  const Language* English() const;
};

template <class T>
bool IsKind(const Node& node) {
  return node.kind == Kinds::NameOf(typeid(T));
}

template <class Visit>
void ForEachNode(const Node& node, const Visit& visit) {
  visit(node);
  for (const Node& item : node.items) ForEachNode(item, visit);
}

/// The value of an enumeration's field as the game reads it: its default when the field is missing, and nothing when
/// the game would refuse it (the catalog names that).
template <class E>
std::optional<E> EnumOf(const Node* field, E fallback = {}) {
  if (!field) return fallback;
  try {
    Reader reader(Reader::Form::Authored);
    E value = fallback;
    Codec<E>::Read(reader, *field, value);
    return value;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

/// The asset of a GUID, or for a template its root's component, as T; null where there is none, or where its file has
/// a mistake, which the catalog names.
template <class T>
const T* AssetOf(std::string_view guid) {
  try {
    return dynamic_cast<const T*>(Catalog::Find(guid, TypeFilter::Of<T>()));
  } catch (const DataError&) {
    return nullptr;
  }
}

/// The pack that the asset of a place takes its texts from, or empty. The game looks in all of a language's packs, so
/// this only says where a writer should add a text.
std::string PackOf(std::string_view place);

}  // namespace lk::ContentCheck
