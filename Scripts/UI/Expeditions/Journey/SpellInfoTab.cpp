/*
 * Shows one card's name, letters, mana cost and description on a canvas, and hides them by
 * switching that canvas off. Hide leaves the texts as they are, since the next Show overwrites all
 * four.
 */
#include "Scripts/UI/Expeditions/Journey/SpellInfoTab.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/UI/Expeditions/Journey/SpellBookUIItem.h"

namespace lk {

void SpellInfoTab::Show(const LocCore& locCore, const CardSettings& item) {
  _canvas->SetComponentEnabled(true);
  _header->SetText(locCore.GetLoc(item.Name()));
  // Reads the localized name back from the header, so the header must be set first.
  _iconText->SetText(SpellBookUIItem::GetIconName(_header->Text()));
  _manaCost->SetText(FormatText(locCore.GetLoc("journey_mana_cost"), item.ManaCost()));
  _description->SetText(item.GetFormattedDescription(locCore));
}

void SpellInfoTab::Hide() { _canvas->SetComponentEnabled(false); }

void SpellInfoTab::Describe(Fields& fields) {
  fields("_canvas", _canvas);
  fields("_iconText", _iconText);
  fields("_header", _header);
  fields("_manaCost", _manaCost);
  fields("_description", _description);
}

}  // namespace lk
