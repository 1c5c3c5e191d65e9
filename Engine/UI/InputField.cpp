#include "Engine/UI/InputField.h"

#include <algorithm>

#include "Engine/Core/Utf8.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/CodePoints.h"
#include "Engine/Text/TextBoundaries.h"
#include "Engine/UI/Label.h"

namespace lk {
namespace {

constexpr float kBlinkSeconds = 1.06F;

/// A text as a field keeps it, and where its clusters start, with its length last.
struct Kept {
  std::u32string text;
  std::vector<size_t> clusters;
};

/// What belongs in a name or any other line: a line end would break the line, and a direction mark that needs closing
/// would close the isolate that sets the name apart in a sentence, or turn the sentence after it.
bool BelongsInALine(char32_t codePoint) {
  return !CodePoints::IsControl(codePoint) && !CodePoints::IsLineEnd(codePoint) &&
         !CodePoints::IsBidiControl(codePoint) && codePoint != Utf8::kReplacement;
}

Kept Keep(std::u32string_view text) {
  std::u32string shown;
  std::ranges::copy_if(text, std::back_inserter(shown), BelongsInALine);
  shown = CodePoints::Composed(shown);
  Kept kept{{}, TextBoundaries::ClusterStarts(shown)};
  bool isCut = false;
  for (size_t cluster = 0; cluster + 1 < kept.clusters.size(); ++cluster) {
    const size_t begin = kept.clusters[cluster];
    const size_t length = kept.clusters[cluster + 1] - begin;
    isCut |= length > InputField::kLongestCharacter;
    kept.text.append(shown, begin, std::min(length, InputField::kLongestCharacter));
  }
  if (isCut) kept.clusters = TextBoundaries::ClusterStarts(kept.text);
  return kept;
}

/// The code points that the first clusters of the text take, as many as both limits let in.
size_t FittingLength(const Kept& text, size_t clusters, size_t codePoints) {
  const std::span<const size_t> starts(text.clusters.begin(), std::min(text.clusters.size(), clusters + 1));
  return *std::prev(std::ranges::upper_bound(starts, codePoints));
}

}  // namespace

std::string InputField::Typeable(std::string_view text) { return Utf8::Encode(Keep(Utf8::Decode(text)).text); }

std::string InputField::Trimmed(std::string_view text) {
  const std::u32string codePoints = Utf8::Decode(text);
  const auto first = std::ranges::find_if_not(codePoints, CodePoints::ShowsNothing);
  const auto last =
      std::find_if_not(codePoints.rbegin(), std::make_reverse_iterator(first), CodePoints::ShowsNothing).base();
  return Utf8::Encode(std::u32string_view(first, last));
}

void InputField::SetText(std::string_view text) {
  if (text != _text) Replace(0, Length(), text);
}

void InputField::Focus() {
  Select();
  if (IsSelected()) SetFocused(true);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsSelected()) return;
  SetFocused(true);
  // The first code point of a cluster carries all of its width, so landing past it means the cluster's right half.
  const auto at = static_cast<size_t>(_label->Layout().CaretAt(_label->Rectangle().ScreenToLocal(event.position)));
  MoveCaret(*std::ranges::lower_bound(_clusters, std::min(at, Length())));
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (_focusOnSelect) SetFocused(true);
  OnSelected.Invoke(_text);
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  SetFocused(false);
}

void InputField::OnSubmit() {
  SetFocused(!_isFocused);
  if (!_isFocused) OnSubmitted.Invoke(_text);
}

bool InputField::OnKey(Key key) {
  if (!_isFocused) return false;
  // A flag, a joined emoji or a letter with its marks is one character to the player.
  const size_t before = ClusterBefore(_caret);
  const size_t after = ClusterAfter(_caret);
  switch (key) {
    case Key::Left:
      MoveCaret(before);
      return true;
    case Key::Right:
      MoveCaret(after);
      return true;
    case Key::Home:
      MoveCaret(0);
      return true;
    case Key::End:
      MoveCaret(Length());
      return true;
    case Key::Backspace:
      Replace(before, _caret - before, {});
      return true;
    case Key::Delete:
      Replace(_caret, after - _caret, {});
      return true;
    default:
      return false;
  }
}

void InputField::OnText(std::string_view text) {
  if (_isFocused) Replace(_caret, 0, text);
}

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("Text", _text);
  fields("CharacterLimit", _characterLimit);
  fields("CodePointLimit", _codePointLimit);
  fields("Label", _label);
  fields("Placeholder", _placeholder);
  fields("Caret", _caretMark);
}

void InputField::OnEnabled() {
  Selectable::OnEnabled();
  // The text may have come from a file since the last change.
  _clusters = TextBoundaries::ClusterStarts(Utf8::Decode(_text));
  Show();
}

void InputField::OnFrame(float delta) {
  if (!_isFocused) return;
  _blinkTime = std::fmod(_blinkTime + delta, kBlinkSeconds);
  ShowCaret();
}

void InputField::SetFocused(bool isFocused) {
  if (std::exchange(_isFocused, isFocused) == isFocused) return;
  Input::SetTyping(isFocused);
  MoveCaret(isFocused ? Length() : 0);
}

// The limits cut what is typed or pasted between two clusters, and a cluster that grows too long loses its end.
void InputField::Replace(size_t first, size_t count, std::string_view text) {
  const std::u32string current = Utf8::Decode(_text);
  const std::u32string_view head = std::u32string_view(current).substr(0, first);
  const std::u32string_view tail = std::u32string_view(current).substr(std::min(first + count, current.size()));
  const auto room = [](int limit, size_t taken) {
    return std::max(static_cast<size_t>(std::max(limit, 0)), taken) - taken;
  };
  const auto staying = std::ranges::count_if(_clusters.begin(), _clusters.end() - 1,
                                             [&](size_t start) { return start < first || start >= first + count; });
  const Kept inserted = Keep(Utf8::Decode(text));
  std::u32string edited(head);
  edited.append(inserted.text, 0,
                FittingLength(inserted, room(_characterLimit, static_cast<size_t>(staying)),
                              room(_codePointLimit, head.size() + tail.size())));
  // What is put in may join what stands before it, and lose marks or compose with it there.
  const size_t caret = edited.size() > head.size() ? Keep(edited).text.size() : first;
  edited.append(tail);
  Kept kept = Keep(edited);
  std::string shown = Utf8::Encode(kept.text);
  if (shown == _text) return;
  _text = std::move(shown);
  _clusters = std::move(kept.clusters);
  MoveCaret(caret);
  OnValueChanged.Invoke(_text);
}

void InputField::MoveCaret(size_t caret) {
  // Never inside a cluster, wherever a click lands.
  _caret = *std::prev(std::ranges::upper_bound(_clusters, std::min(caret, Length())));
  _blinkTime = 0;
  Show();
}

size_t InputField::ClusterBefore(size_t position) const {
  const auto after = std::ranges::lower_bound(_clusters, position);
  return after == _clusters.begin() ? 0 : *std::prev(after);
}

size_t InputField::ClusterAfter(size_t position) const {
  const auto after = std::ranges::upper_bound(_clusters, position);
  return after == _clusters.end() ? Length() : *after;
}

void InputField::Show() {
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
  _caretMark->Owner().SetActive(_isFocused);
  ShowCaret();
}

// The label slides in its clipped parent just far enough to keep the caret in sight.
void InputField::ShowCaret() {
  UIRect& line = _label->Rectangle();
  const Rect box = line.LocalRect();
  const float caret = _label->Layout().CaretBox(static_cast<int>(_caret)).min.x - box.min.x;
  // Text that reads right to left from its first letter ends at its left.
  const float end = std::max(caret, _label->Layout().Lines().front().Box.max.x - box.min.x);
  float slide = std::clamp(-line.AnchoredPosition().x, caret - box.Width(), caret);
  slide = std::clamp(slide, 0.0F, std::max(end - box.Width(), 0.0F));
  line.SetAnchoredPosition({-slide, 0});
  _caretMark->SetAnchoredPosition({caret, 0});
  if (const auto& mark = _caretMark->OwnParts().graphic) mark->SetAlpha(_blinkTime < kBlinkSeconds / 2 ? 1 : 0);
}

}  // namespace lk
