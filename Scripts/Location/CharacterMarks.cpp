/*
 * Builds a row of pooled marks when the location is enabled and gives them back when it is
 * disabled. Enable filters the authored characters by condition, and AddMark takes a mark from the
 * pool, fills it and puts it behind the others. _marks serves both as the list of what to return
 * and as the counter that spaces the row.
 */
#include "Scripts/Location/CharacterMarks.h"

#include <utility>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/NpcSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/Location/ConditionalObject.h"

namespace lk {

CharacterMark& CharacterMark::Fill(const Asset<Sprite>& characterLocationMark, bool questMark) {
  _markRenderer->SetSprite(characterLocationMark);
  _questMark->SetComponentEnabled(questMark);
  return *this;
}

void CharacterMark::Describe(Fields& fields) {
  fields("_markRenderer", _markRenderer);
  fields("_questMark", _questMark);
}

void CharacterMarks::Enable() {
  for (const auto& [npc, condition] : _roomCharacters) {
    if (!condition || SafeExtensions::IsSafeAllPass(condition->Conditions(), *Core(), this)) AddMark(*npc);
  }
}

void CharacterMarks::Disable() {
  // The exchange empties _marks before the first Return, so the next Enable starts its row at zero
  // again.
  for (const Ref<CharacterMark>& mark : std::exchange(_marks, {})) {
    if (mark) mark->Return();
  }
}

void CharacterMarks::AddMark(const NpcSettings& npc) {
  CharacterMark& mark =
      MonoPoolExtention::Get(_origin)->Fill(npc.Character()->LocationMark(), npc.IsHasNewDialog(*Core()));
  mark.Owner().SetParent(_content);
  // The size is read before this mark is appended: with an _offset of 2, the marks stand at x 0, 2
  // and 4.
  mark.Owner().SetLocalPosition({_offset * static_cast<float>(_marks.size()), 0});
  _marks.emplace_back(mark);
}

void CharacterMarks::Describe(Fields& fields) {
  fields("_origin", _origin);
  fields("_content", _content);
  fields("_offset", _offset);
  fields("_roomCharacters", _roomCharacters);
}

void CharacterMarks::CharacterMarkData::Describe(Fields& fields) {
  fields("_character", Character);
  fields("_condition", Condition);
}

}  // namespace lk
