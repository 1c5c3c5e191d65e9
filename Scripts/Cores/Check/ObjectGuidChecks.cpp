#include <map>

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"

namespace lk::ContentCheck {
namespace {

/// The saved objects of a location are told apart by their _guid, so two of one would share a record.
void CheckObjectGuids(const Content& content, Slips& slips) {
  for (const Catalog::Source& source : content.sources) {
    std::map<std::string, int> lines;
    ForEachNode(source.root, [&](const Node& node) {
      const Node* guid = node.type == Node::Type::Map ? node.Find("_guid") : nullptr;
      if (!guid || guid->text.empty()) return;
      if (const auto [first, isNew] = lines.try_emplace(guid->text, guid->line); !isNew) {
        slips.push_back(Format("{}:{}: _guid: \"{}\" is taken by another object of this location, at line {}",
                               source.place, guid->line, guid->text, first->second));
      }
    });
  }
}

const Listed kListed(&CheckObjectGuids);

}  // namespace
}  // namespace lk::ContentCheck
