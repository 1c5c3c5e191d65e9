/*
 * Fills a pooled card tile and works out the letters that stand in for a missing picture. Fill
 * stores the card and both listeners, which the pointer handlers and the comparison use unchecked,
 * so a tile must be filled before either is used.
 */
#include "Scripts/UI/Expeditions/Journey/SpellBookUIItem.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Format.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

std::string SpellBookUIItem::GetIconName(std::string_view abilityName) {
  constexpr std::string_view kBlanks = " \t\r\n";
  if (abilityName.empty()) return "??";
  // Without a blank the search gives npos, and the minimum falls back to the last index, so gap +
  // 1 is still a valid start. "Fire" gives gap 3, an empty second part and "Fi"; "Fire Ball" gives
  // gap 4 and "FB".
  const size_t gap = std::min(abilityName.find_first_of(kBlanks), abilityName.size() - 1);
  const std::string_view second = Utf8::Substring(abilityName.substr(gap + 1), 0, 1);
  if (second.empty() || kBlanks.find(second) != std::string_view::npos)
    return std::string(Utf8::Substring(abilityName, 0, 2));
  return Format("{0}{1}", Utf8::Substring(abilityName.substr(0, gap), 0, 1), second);
}

void SpellBookUIItem::Fill(const LocCore& locCore, Asset<CardSettings> item, Listener onClick, Listener onSelect) {
  _item = item;
  _onClick = std::move(onClick);
  _onSelect = std::move(onSelect);
  const bool hasIcon = static_cast<bool>(item->Icon());
  _manaCost->SetText(std::to_string(item->ManaCost()));
  _icon->SetSprite(item->Icon());
  _icon->SetComponentEnabled(hasIcon);
  _placeholderIconBack->SetComponentEnabled(!hasIcon);
  _placeholderIcon->SetText(hasIcon ? "" : GetIconName(locCore.GetLoc(item->Name())));
}

bool SpellBookUIItem::operator<(const SpellBookUIItem& other) const {
  // Turned round so that an ascending sort puts the higher rarity first; tiles of equal rarity
  // count as equivalent.
  return _item->GetUsableRare() > other._item->GetUsableRare();
}

void SpellBookUIItem::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_placeholderIconBack", _placeholderIconBack);
  fields("_placeholderIcon", _placeholderIcon);
  fields("_manaCost", _manaCost);
}

}  // namespace lk
