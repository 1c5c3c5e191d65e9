/*
 * Reports expedition events that the data never names, by gathering the texts of other files and
 * looking up each event's GUID among them.
 */
#include <set>

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"

namespace lk::ContentCheck {
namespace {

/// The GUIDs that a file names, except in a developer's set-up, which the player never starts.
void CollectNamed(const Node& node, std::set<std::string>& named) {
  // Returning before the loop leaves out everything beneath such a node too.
  if (node.kind.ends_with("Sandbox")) return;
  if (node.type == Node::Type::Text) named.insert(node.text);
  for (const Node& item : node.items) CollectNamed(item, named);
}

void CheckEventsPlayed(const Content& content, Slips& slips) {
  // The names are complete before any event is judged, since an event may come earlier in the
  // sources than the file that names it.
  std::set<std::string> named;
  for (const Catalog::Source& source : content.sources) {
    if (!IsKind<ExpeditionEvent>(source.root)) CollectNamed(source.root, named);
  }
  for (const Catalog::Source& source : content.sources) {
    if (!IsKind<ExpeditionEvent>(source.root) || named.contains(source.guid)) continue;
    slips.push_back(Format("{}:{}: no map point, event or location plays \"{}\", so the player never meets it",
                           source.place, source.root.line, source.guid));
  }
}

const Listed kListed(&CheckEventsPlayed);

}  // namespace
}  // namespace lk::ContentCheck
