/*
 * Shows one pooled creature and passes the pointer's clicks and hovers on to the battle's state
 * manager. Fill sets up the view for a creature, Enable and Disable tie and untie the pointer
 * events, and Kill gives the view back. The info box is shared through the UI root, so a view
 * identifies its own box by the collider it was opened for. The area methods measure the body and
 * its visible widgets for those that must place something around the creature.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/UnknownValue.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Messages/ColorsCore.h"
#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/Framework/UI/PointerHandler.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CreatureTooltip.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/ScreenFit.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStateManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/BuffsWidgets.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureWidget.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/IntentionWidget.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/SpeechWidget.h"

namespace lk {

namespace {

// There is no default case; a value outside the enum falls through to the throw.
Color GetColor(CreatureView::SelectionState state) {
  switch (state) {
    case CreatureView::SelectionState::Hide:
      return ColorsCore::Hide;
    case CreatureView::SelectionState::Enemy:
      return ColorsCore::Red;
    case CreatureView::SelectionState::Ally:
      return ColorsCore::Green;
  }
  ThrowUnknown(state);
}

}  // namespace

void CreatureViewData::Apply(const ChangeStats& stats) {
  Hp = stats.CurrentHealth;
  MaxHp = stats.MaxHealth;
}

// A reused view still carries the state of its last creature, so the position, facing, turn mark,
// selection and intention are all set again here.
void CreatureView::Fill(CreatureViewData data) {
  _data = std::move(data);
  Owner().SetLocalPosition({});
  // A creature on the right is mirrored by a negative x scale, on the body object only and not on
  // the owner.
  _bodyObject->SetLocalScale({_data.Side == BattleSide::Right ? -1.0F : 1.0F, 1});
  if (_animator) _animator->Advance(Random::Global().NextFloat(_randomOffset.x, _randomOffset.y));
  SetCurrentTurn(false);
  SetSelectionState(SelectionState::Hide);
  // The argument is a copy, so UpdateIntention can move it back into the same field.
  UpdateIntention(_data.Intention);
}

void CreatureView::Kill() {
  // The battle view lets go of this view before the pool takes it back.
  Origin()->Remove(this);
  _pooledRoot->Return();
}

// Each handler added here is removed in Disable, so a view that is enabled again does not react
// twice.
void CreatureView::Enable() {
  _bodyHandler->OnClickEvent.Add(this, &CreatureView::OnClick);
  _bodyHandler->OnPointerEnterEvent.Add(this, &CreatureView::OnEnter);
  _bodyHandler->OnPointerExitEvent.Add(this, &CreatureView::OnExit);
  Holder().Enable();
}

void CreatureView::Disable() {
  // A view that is switched off under the pointer may get no exit event, so the exit is reported
  // by hand, before the handlers go.
  OnExit({});
  _bodyHandler->OnClickEvent.RemoveAll(this);
  _bodyHandler->OnPointerEnterEvent.RemoveAll(this);
  _bodyHandler->OnPointerExitEvent.RemoveAll(this);
  Holder().Disable();
}

void CreatureView::OnClick(const PointerEvent& /*event*/) { Origin()->StateManager().OnCreatureClick(*this); }

void CreatureView::OnEnter(const PointerEvent& /*event*/) { Origin()->StateManager().OnCreatureEnter(*this); }

void CreatureView::OnExit(const PointerEvent& /*event*/) { Origin()->StateManager().OnCreatureExit(*this); }

Vec2 CreatureView::BodyCenter() const { return _body->Bounds().Center(); }

Vec2 CreatureView::SpellSource() const { return _spellSource->Position(); }

// Worked out from the stored place in the row, not from the current position, so it holds during a
// slide or a charge. The view must already have a parent.
Vec2 CreatureView::Home() const { return Owner().Parent()->ToWorld(_placeInRow); }

void CreatureView::SetCurrentTurn(bool isCurrent) {
  // The indicator is optional, as is the animator in Fill.
  if (_turnIndicator) _turnIndicator->SetActive(isCurrent);
}

void CreatureView::SetSelectionState(SelectionState state) { _selection->SetColor(GetColor(state)); }

void CreatureView::UpdateIntention(std::optional<IntentionInfo> intention) {
  _data.Intention = std::move(intention);
  if (const auto widget = GetPart<IntentionWidget>()) widget->SetWidget(_data.Intention);
  // An info box open over the creature explains the new intention at once, or goes with the old one.
  const auto ui = GetPartUpwards<UIRoot>();
  // Without a UI root above the view there is no box to refresh. A box opened for another
  // collider, such as a buff icon, is left alone.
  if (!ui || !ui->GetPart<CreatureTooltip>()->IsShownFor(_body)) return;
  if (_data.Intention) {
    // Acts as if the pointer had just entered, so the state manager builds the box anew from the
    // intention stored above.
    Origin()->StateManager().OnCreatureEnter(*this);
  } else {
    HideTooltip(_body);
  }
}

// The name comes as a key and is localized here, while the description must already be finished
// text.
void CreatureView::ShowTooltip(Ref<Collider> body, std::string_view nameKey, std::string_view description) const {
  GetPartUpwards<UIRoot>()->GetPart<CreatureTooltip>()->Show(body, LocShortcuts::GetLoc(this, nameKey), description,
                                                             this);
}

Rect CreatureView::TooltipArea(const Collider& body) const {
  // The box of the creature leaves in sight the sign that it explains and what it says, and that of an icon the
  // health bar above the icon.
  Rect area = body.Bounds();
  const auto add = [&](const auto& widget) {
    if (widget && widget->Owner().IsActiveInScene())
      area = ScreenFit::Union(area, ScreenFit::DrawnBounds(widget->Owner()));
  };
  // The collider's identity decides: the body takes in the intention sign and the speech bubble,
  // anything else counts as an icon and takes in the health bar.
  if (&body == _body.Get()) {
    add(GetPart<IntentionWidget>());
    add(GetPart<SpeechWidget>());
  } else {
    add(GetPart<CreatureWidget>());
  }
  return area;
}

// Appends without clearing, so the caller can gather the boxes of several creatures in one list.
// Missing and hidden widgets add nothing.
void CreatureView::AddOverlays(std::vector<Rect>& areas) const {
  const auto add = [&](const auto& widget) {
    if (widget && widget->Owner().IsActiveInScene()) areas.push_back(ScreenFit::DrawnBounds(widget->Owner()));
  };
  add(GetPart<IntentionWidget>());
  add(GetPart<SpeechWidget>());
  add(GetPart<CreatureWidget>());
  add(GetPart<BuffsWidgets>());
}

// A body from 0 to 3 in height with a sign from 3.5 to 4 gives an area from 0 to 4, gap included.
// With no visible overlay it is the body's box alone.
Rect CreatureView::WholeArea() const {
  auto areas = CacheList<Rect>::Get();
  AddOverlays(areas);
  Rect whole = _body->Bounds();
  for (const Rect& area : areas) whole = ScreenFit::Union(whole, area);
  return whole;
}

void CreatureView::HideTooltip(Ref<Collider> body) const {
  GetPartUpwards<UIRoot>()->GetPart<CreatureTooltip>()->Hide(body);
}

void CreatureView::Describe(Fields& fields) {
  fields("_tooltipParent", _tooltipParent);
  fields("_spellSource", _spellSource);
  fields("_bodyObject", _bodyObject);
  fields("_animator", _animator);
  fields("_randomOffset", _randomOffset);
  fields("_body", _body);
  fields("_selection", _selection);
  fields("_pooledRoot", _pooledRoot);
  fields("_bodyHandler", _bodyHandler);
  fields("_turnIndicator", _turnIndicator);
}

}  // namespace lk
