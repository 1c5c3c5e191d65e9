/*
 * Both axes start from `Cards()`, which rebuilds the row's order from the scene's children and the
 * remembered index of the raised card. The horizontal pass decides between a spaced row and an
 * overlapping one and sizes the strips and titles; the vertical pass repeats that decision to fan
 * the cards. `Raise` and `Lower` change only the sibling order and `_raised`, so a new arrangement
 * is needed before scale and titles follow.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/HandLayout.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Label.h"

namespace lk {

void HandLayout::Raise(UIRect& card) {
  // Raising the raised card again would record its last place as its own, and a card from
  // elsewhere has no place here.
  if (_raised == &card || card.Owner().Parent() != &Owner()) return;
  // The former card goes back first, so that the index read below counts the cards in their
  // unraised order.
  if (_raised) Lower(*_raised);
  _raised = card;
  _raisedIndex = card.Owner().SiblingIndex();
  card.Owner().SetAsLastSibling();
}

void HandLayout::Lower(UIRect& card) {
  if (_raised != &card) return;
  _raised = nullptr;
  // A card that has already moved to another parent keeps its place there.
  if (card.Owner().Parent() == &Owner()) card.Owner().SetSiblingIndex(_raisedIndex);
}

void HandLayout::Arrange(Axis axis) const {
  const std::vector<UIRect*>& cards = Cards();
  // `ArrangeAlong` reads the last card, which an empty row does not have.
  if (cards.empty()) return;
  if (axis == Axis::Horizontal) {
    ArrangeAlong(cards);
  } else {
    ArrangeAcross(cards);
  }
}

void HandLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("Spacing", _spacing);
  fields("Tilt", _tilt);
  fields("Sink", _sink);
  fields("RaisedScale", _raisedScale);
  fields("Reach", _reach);
  fields("ReachOverlap", _reachOverlap);
  fields("Title", _title);
}

float HandLayout::MeasureChildren(Axis axis) const {
  const std::vector<UIRect*>& cards = Cards();
  if (axis == Axis::Horizontal) return NaturalLength(cards);
  float height = 0;
  for (const UIRect* card : cards) height = std::max(height, card->PreferredSize(axis));
  return height;
}

// The raised card is the last sibling, so it is skipped in the walk and put in where the count
// reaches its old index. With B raised from A B C D, the children stand as A C D B; at C the count
// is 1, B's index, and the row comes out as A B C D.
const std::vector<UIRect*>& HandLayout::Cards() const {
  UIRect* raised =
      _raised && _raised->Owner().Parent() == &Owner() && IsLaidOut(_raised->Owner()) ? _raised.Get() : nullptr;
  std::vector<UIRect*>& cards = _cards;
  cards.clear();
  int index = 0;
  for (const auto& child : Owner().Children()) {
    if (raised && child.get() == &raised->Owner()) continue;
    // Inactive children count too, because the remembered sibling index counted them.
    if (raised && index++ == _raisedIndex) cards.push_back(raised);
    if (IsLaidOut(*child)) cards.push_back(UIRect::Find(*child));
  }
  // A card raised from the last place meets no child at its index and is added here.
  if (raised && std::ranges::find(cards, raised) == cards.end()) cards.push_back(raised);
  return cards;
}

bool HandLayout::IsLaidOut(const SceneObject& child) const {
  const UIRect* rect = child.IsActive() ? UIRect::Find(child) : nullptr;
  return rect && !rect->IgnoresLayout();
}

float HandLayout::NaturalLength(const std::vector<UIRect*>& cards) const {
  float length = 0;
  for (const UIRect* card : cards) length += card->PreferredSize(Axis::Horizontal);
  // The lower bound keeps an empty hand at length zero instead of minus one spacing.
  return length + _spacing * static_cast<float>(std::max(std::ssize(cards) - 1, std::ptrdiff_t{0}));
}

float HandLayout::ScaleOf(const UIRect& card) const { return &card == _raised.Get() ? _raisedScale : 1; }

void HandLayout::ArrangeAlong(const std::vector<UIRect*>& cards) const {
  const float room = Room(Axis::Horizontal);
  const float natural = NaturalLength(cards);
  const float last = cards.back()->PreferredSize(Axis::Horizontal);
  // Overlapping, the cards share the room evenly.
  const float step = natural <= room || cards.size() < 2 ? 0 : (room - last) / static_cast<float>(cards.size() - 1);
  // An overlapping row fills the room, so nothing is left for the alignment to share out and it
  // starts at 0. Five cards of 150 in a room of 500 get a step of (500 - 150) / 4 = 87.5, and the
  // last one runs from 350 to 500.
  float offset = (room - std::min(natural, room)) * Lead(Axis::Horizontal);
  for (UIRect* card : cards) {
    const float width = card->PreferredSize(Axis::Horizontal);
    Put(*card, Axis::Horizontal, offset, width);
    // The raised card shows its title in full, yet its strip below stays as narrow as its
    // neighbours'.
    const bool isCovered = step > 0 && card != cards.back() && card != _raised.Get();
    PlaceReach(*card, step > 0 && card != cards.back() ? std::min(step + _reachOverlap, width) : width);
    FitTitle(*card, isCovered ? std::min(step, width) : width);
    offset += step > 0 ? step : width + _spacing;
  }
}

void HandLayout::ArrangeAcross(const std::vector<UIRect*>& cards) const {
  const float room = Room(Axis::Vertical);
  // The same test as for the overlap, so a hand tilts just when its cards cover each other. More
  // than one card also keeps `middle` above zero for the division below.
  const bool fans = NaturalLength(cards) > Room(Axis::Horizontal) && cards.size() > 1;
  const float middle = static_cast<float>(cards.size() - 1) / 2;
  for (size_t place = 0; place < cards.size(); ++place) {
    UIRect& card = *cards[place];
    // From -1 at the left end to 1 at the right.
    const float side = fans ? (static_cast<float>(place) - middle) / middle : 0;
    const float height = card.PreferredSize(Axis::Vertical);
    // The square lowers both ends alike: five cards with a sink of 12 get 12, 3, 0, 3 and 12.
    Put(card, Axis::Vertical, (room - height) * Lead(Axis::Vertical) + _sink * side * side, height);
    card.Owner().SetLocalRotation(-_tilt * side);
    const float scale = ScaleOf(card);
    card.Owner().SetLocalScale({scale, scale});
  }
}

// The strip is laid out in the card's own space, which the raised card's scale enlarges about its pivot.
void HandLayout::PlaceReach(const UIRect& card, float width) const {
  const Ref<SceneObject> reach = card.Owner().Find(_reach);
  if (!reach) return;
  UIRect& rect = UIRect::Of(*reach);
  const float scale = ScaleOf(card);
  const Vec2 size{card.PreferredSize(Axis::Horizontal), card.PreferredSize(Axis::Vertical)};
  const Vec2 pivot = card.Pivot() * size;
  // Undoes the scaling about the pivot. With the pivot at 60 and a scale of 1.2 the strip starts
  // at 60 - 50 = 10, which the scale carries back to the card's unscaled edge at 0.
  const Vec2 position = pivot - pivot / scale;
  if (rect.AnchoredPosition() != position) rect.SetAnchoredPosition(position);
  if (rect.Size() != Vec2{width, size.y} / scale) rect.SetSize(Vec2{width, size.y} / scale);
}

void HandLayout::FitTitle(const UIRect& card, float shown) const {
  const Ref<SceneObject> title = card.Owner().Find(_title);
  if (!title) return;
  UIRect& rect = UIRect::Of(*title);
  Insets margin = rect.Margin();
  const float covered = card.PreferredSize(Axis::Horizontal) - shown;
  const Ref<Label> label = title->GetComponent<Label>();
  // The text is tried at the width it would get, the strip less the left margin on both sides. A
  // title without a label has nothing to measure and simply takes the narrower width.
  const bool fits = covered > 0 && (!label || label->FitsIn({shown - 2 * margin.left, rect.Height()}));
  margin.right = margin.left + (fits ? covered : 0);
  rect.SetMargin(margin);
}

}  // namespace lk
