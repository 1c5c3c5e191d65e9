#include "Engine/UI/InputField.h"

#include <unicode/uchar.h>

#include "Engine/Core/Utf8.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Text/TextBoundaries.h"
#include "Engine/UI/Label.h"

namespace lk {
namespace {

constexpr float kBlinkSeconds = 1.06F;

/// The characters that belong in a line of text.
std::string Printable(std::string_view text) {
  std::string result;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t character = Utf8::Next(text, offset);
    if (character < U' ' || (character >= 0x7F && character < 0xA0) || character == Utf8::kReplacement) continue;
    Utf8::Append(result, character);
  }
  return result;
}

/// The code points that the first clusters of the text take, as many as both limits let in.
size_t FittingLength(std::string_view text, size_t clusters, size_t codePoints) {
  const std::u32string decoded = Utf8::Decode(text);
  std::vector<uint8_t> flags;
  TextBoundaries::Find(decoded, flags);
  size_t fits = 0;
  for (size_t index = 0, boundary = 0; index <= decoded.size(); ++index) {
    if (index < decoded.size() && (flags[index] & TextBoundaries::kClusterStart) == 0) continue;
    if (index > codePoints || boundary++ > clusters) break;
    fits = index;
  }
  return fits;
}

/// A space of any width, or a mark that shows nothing by itself: a joiner, a direction mark, a filler or a byte order
/// mark.
bool ShowsNothing(char32_t character) {
  const auto codePoint = static_cast<UChar32>(character);
  return u_isUWhiteSpace(codePoint) != 0 || u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

}  // namespace

std::string InputField::Typeable(std::string_view text) {
  const std::u32string codePoints = Utf8::Decode(Printable(text));
  std::vector<uint8_t> flags;
  TextBoundaries::Find(codePoints, flags);
  std::u32string kept;
  for (size_t index = 0, inCharacter = 0; index < codePoints.size(); ++index) {
    inCharacter = (flags[index] & TextBoundaries::kClusterStart) != 0 ? 1 : inCharacter + 1;
    if (inCharacter <= kLongestCharacter) kept += codePoints[index];
  }
  return Utf8::Encode(kept);
}

std::string InputField::Trimmed(std::string_view text) {
  const std::u32string codePoints = Utf8::Decode(text);
  const auto first = std::ranges::find_if_not(codePoints, ShowsNothing);
  const auto last = std::find_if_not(codePoints.rbegin(), std::make_reverse_iterator(first), ShowsNothing).base();
  return Utf8::Encode(std::u32string_view(first, last));
}

void InputField::SetText(std::string_view text) {
  if (text != _text) Replace(0, Utf8::Length(_text), text);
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
  MoveCaret(TextBoundaries::PreviousCluster(_text, at + 1) == at ? at : TextBoundaries::NextCluster(_text, at));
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
  const size_t before = TextBoundaries::PreviousCluster(_text, _caret);
  const size_t after = TextBoundaries::NextCluster(_text, _caret);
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
      MoveCaret(_text.size());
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
  MoveCaret(isFocused ? _text.size() : 0);
}

// The limits cut what is typed or pasted between two clusters, and a cluster that grows too long loses its end.
void InputField::Replace(size_t first, size_t count, std::string_view text) {
  const std::string_view head = Utf8::Substring(_text, 0, first);
  std::string edited = std::string(head).append(Utf8::Substring(_text, first + count));
  const auto limit = [](int value, size_t kept) {
    return std::max(static_cast<size_t>(std::max(value, 0)), kept) - kept;
  };
  std::string inserted = Typeable(text);
  inserted.resize(
      Utf8::OffsetOf(inserted, FittingLength(inserted, limit(_characterLimit, TextBoundaries::ClusterCount(edited)),
                                             limit(_codePointLimit, Utf8::Length(edited)))));
  edited.insert(head.size(), inserted);
  edited = Typeable(edited);
  if (edited == _text) return;
  _text = std::move(edited);
  MoveCaret(first + Utf8::Length(inserted));
  OnValueChanged.Invoke(_text);
}

void InputField::MoveCaret(size_t caret) {
  // Never inside a cluster, wherever a click lands.
  _caret = TextBoundaries::PreviousCluster(_text, std::min(caret, Utf8::Length(_text)) + 1);
  _blinkTime = 0;
  Show();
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
  const float end = _label->Layout().CaretBox(static_cast<int>(Utf8::Length(_text))).min.x - box.min.x;
  float slide = std::clamp(-line.AnchoredPosition().x, caret - box.Width(), caret);
  slide = std::clamp(slide, 0.0F, std::max(end - box.Width(), 0.0F));
  line.SetAnchoredPosition({-slide, 0});
  _caretMark->SetAnchoredPosition({caret, 0});
  if (const auto& mark = _caretMark->OwnParts().graphic) mark->SetAlpha(_blinkTime < kBlinkSeconds / 2 ? 1 : 0);
}

}  // namespace lk
