#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/UI/Dialogs/CharacterView.h"

namespace lk::ContentCheck {
namespace {

/// The line of the portrait's own list of pictures for a part, or of the portrait where it takes the part from the
/// template that it uses.
int LineOfPart(const Node& root, EBodyPart part) {
  const Node* view = root.Find("CharacterView");
  const Node* parts = view ? view->Find("_parts") : nullptr;
  for (const Node& entry : parts ? parts->items : std::vector<Node>{}) {
    if (EnumOf(entry.Find("_bodyPart"), EBodyPart::Body) != part) continue;
    const Node* packs = entry.Find("_packs");
    return packs ? packs->line : entry.line;
  }
  return root.line;
}

void CheckPortraitFaces(const Content& content, Slips& slips) {
  for (const Catalog::Source& source : content.sources) {
    const CharacterView* view = source.root.kind == "Template" ? AssetOf<CharacterView>(source.guid) : nullptr;
    for (const auto& [emotion, part, picture] :
         view ? view->MissingPictures() : std::vector<CharacterView::MissingPicture>{}) {
      slips.push_back(
          Format("{}:{}: the {} has no picture \"{}\", which the emotion \"{}\" shows, so there the "
                 "portrait keeps the one before",
                 source.place, LineOfPart(source.root, part), EnumName(part), picture, emotion));
    }
  }
}

const Listed kListed(&CheckPortraitFaces);

}  // namespace
}  // namespace lk::ContentCheck
