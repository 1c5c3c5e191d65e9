/*
 * Reports expedition events whose GUID appears in none of the texts gathered from files of other
 * kinds. The set of names is completed first, so the order of the sources does not matter.
 */
#include <set>

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Data/Checks/Checks.h"

namespace lk::ContentCheck {
namespace {

/// The GUIDs that a file names, except in a developer's set-up, which the player never starts.
void CollectNamed(const Node& node, std::set<std::string>& named) {
  // Returning before the loop leaves out everything below such a node too.
  if (node.kind.ends_with("Sandbox")) return;
  // The key is not looked at, so a GUID counts as named in whatever entry it stands.
  if (node.type == Node::Type::Text) named.insert(node.text);
  for (const Node& item : node.items) CollectNamed(item, named);
}

}  // namespace

void CheckEventsPlayed(const std::vector<Source>& sources, Mistakes& mistakes) {
  std::set<std::string> named;
  for (const Source& source : sources) {
    if (source.root.kind != "ExpeditionEvent") CollectNamed(source.root, named);
  }
  for (const Source& source : sources) {
    if (source.root.kind != "ExpeditionEvent" || named.contains(source.Guid())) continue;
    mistakes.push_back(Format("{}:{}: no map point, event or location plays \"{}\", so the player never meets it",
                              source.place, source.root.line, source.Guid()));
  }
}

}  // namespace lk::ContentCheck
