/*
 * Ties a board piece to its pool, its cell and the player's input. Enabling a chip starts its
 * parts, puts it into the board's mask and sorting order, turns its collider on and places it by
 * its grid index; disabling stops the parts and prepares the chip for flying. Pointer events go
 * through Report to the field's input manager.
 */
#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

void GameChip::ReturnToPool() {
  // The pool hands the same object out again, so a scale left over from this use would show in the
  // next.
  Owner().SetLocalScale({1, 1});
  _pooledRoot->Return();
}

Ref<FieldCell> GameChip::Cell() const { return Origin()->GetCell(Index()); }

void GameChip::OnCollect(Match3Field& field) {
  for (const Ref<ICollectHandler> handler : GetParts<ICollectHandler>()) handler->OnChipCollect(field);
}

void GameChip::Enable() {
  Holder().Enable();
  ShowOnBoard(true);
  // A cell is one local unit wide: index (2, 3) lies at local position (2, 3).
  Owner().SetLocalPosition(Vec2(Index()));
}

void GameChip::Disable() {
  Holder().Disable();
  ShowOnBoard(false);
}

void GameChip::ShowOnBoard(bool isOnBoard) {
  _chipRenderer->SetMasked(isOnBoard);
  _chipRenderer->SetSortingOrder(isOnBoard ? _boardOrder : _flyingOrder);
  _collider->SetComponentEnabled(isOnBoard);
}

void GameChip::Report(const PointerEvent& event, void (InputManager::*handler)(GameChip&)) {
  // Without a field or an input manager the event is dropped, as it is for any button but the
  // left.
  const Ref<InputManager> input = Origin() ? Origin()->GetInputManager() : nullptr;
  if (input && event.button == PointerButton::Left) ((*input).*handler)(*this);
}

void GameChip::OnPointerEnter(const PointerEvent& event) { Report(event, &InputManager::OnPointerEnterInternal); }
void GameChip::OnPointerExit(const PointerEvent& event) { Report(event, &InputManager::OnPointerExitInternal); }
void GameChip::OnPointerDown(const PointerEvent& event) { Report(event, &InputManager::OnPointerDown); }
void GameChip::OnPointerClick(const PointerEvent& event) { Report(event, &InputManager::OnPointerClick); }
void GameChip::OnBeginDrag(const PointerEvent& event) { Report(event, &InputManager::OnDragBegin); }
void GameChip::OnEndDrag(const PointerEvent& event) { Report(event, &InputManager::OnDragEnd); }

void GameChip::Describe(Fields& fields) {
  fields("_chipColor", _chipColor);
  fields("_pooledRoot", _pooledRoot);
  fields("_chipRenderer", _chipRenderer);
  fields("_collider", _collider);
  fields("_baseWeight", _baseWeight);
  fields("_boardOrder", _boardOrder);
  fields("_flyingOrder", _flyingOrder);
  fields.Require(_baseWeight >= 0, "_baseWeight must not be negative");
}

}  // namespace lk
