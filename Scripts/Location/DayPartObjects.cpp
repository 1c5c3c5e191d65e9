/*
 * Picks the authored entry for the current part of the day and applies it to a sprite renderer or
 * an animator. Both components look it up through EntryForNow, and only in Enable, so a new part
 * of the day shows at the next Enable.
 */
#include "Scripts/Location/DayPartObjects.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"

namespace lk {

namespace {

template <class TEntry>
const TEntry* EntryForNow(const std::vector<TEntry>& entries, const GameCore& core) {
  // The first match wins, so a second entry for the same part has no effect. The returned pointer
  // leads into the caller's vector.
  const auto entry = std::ranges::find(entries, core.GetPart<DaysCore>()->GetPartOfDay(), &TEntry::Part);
  return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

void DayPartSprite::Describe(Fields& fields) {
  fields("Part", Part);
  fields("Sprite", Picture);
}

void ChangeSpriteByDayPart::Enable() {
  _renderer = ValidateComponent(*this, _renderer, false);
  if (const DayPartSprite* entry = EntryForNow(_sprites, *Core())) _renderer->SetSprite(entry->Picture);
}

void ChangeSpriteByDayPart::Describe(Fields& fields) {
  fields("_renderer", _renderer);
  fields("_sprites", _sprites);
}

void AnimatorByDayPart::DayBool::Describe(Fields& fields) {
  fields("Part", Part);
  fields("Name", Name);
  fields("Value", Value);
}

void AnimatorByDayPart::Enable() {
  _animator = ValidateComponent(*this, _animator, false);
  // Writes the matched flag only. One switched on for Morning is not cleared here later, unless
  // the entry for another part names it with false.
  if (const DayBool* entry = EntryForNow(_sprites, *Core())) _animator->SetFlag(entry->Name, entry->Value);
}

void AnimatorByDayPart::Describe(Fields& fields) {
  fields("_animator", _animator);
  fields("_sprites", _sprites);
}

}  // namespace lk
