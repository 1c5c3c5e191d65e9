/*
 * Shows one localized line in pages: the key is translated, its placeholders are filled, the label
 * lays the whole text out, and the shower reveals the page that holds _turnedTo. A settings change
 * builds a new shower, a language change translates the key again, and both find their page
 * through _turnedTo. Tick drives the shower until it reports that it is done.
 */
#include "Scripts/UI/Dialogs/DialogTextField.h"

#include <cctype>
#include <limits>

#include "Engine/Text/RichText.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SpecialWordsCollection.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {
namespace {

// No page begins this far, so PageOf answers with the last page however the line is cut.
constexpr int kPastTheEnd = std::numeric_limits<int>::max();

/// Bytes beyond ASCII count as letters, so a placeholder may be written in any alphabet.
bool IsWordByte(unsigned char byte) { return byte >= 0x80 || byte == '_' || std::isalnum(byte) != 0; }

/// The placeholder that the text starts with, brackets included, or nothing.
std::string_view LeadingPlaceholder(std::string_view text) {
  if (!text.starts_with('[')) return {};
  // "[name]!" yields "[name]", while "[two words]" stops at the space and yields nothing.
  const auto* end = std::find_if_not(text.begin() + 1, text.end(), IsWordByte);
  return end != text.end() && *end == ']' ? std::string_view(text.begin(), end + 1) : std::string_view();
}

}  // namespace

std::string DialogTextField::ReplaceSpecial(std::string_view text, const GameCore& core) {
  Ref<ISpecialWordContainer> words = core.GetGameSave();
  if (!words) words = core.Origin()->GetSpecialWordsCollection().Get();
  if (!words) return std::string(text);

  std::string filled;
  while (!text.empty()) {
    const std::string_view placeholder = LeadingPlaceholder(text);
    // A word may be what the player typed, which is shown as it stands and changes nothing around it. A key that no
    // one knows stays as written.
    const auto word = [&] {
      // An unknown key comes back as itself, which is how the next line tells it from a real word.
      std::string value = words->GetSpecialWord(placeholder);
      return RichText::Escaped(value == placeholder ? value : IsolatedWord(value));
    };
    filled += placeholder.empty() ? std::string(1, text.front()) : word();
    // Each round takes away at least one byte, so the loop ends even on a lone bracket. "Hi
    // [name]" loses three single bytes and then six at once.
    text.remove_prefix(std::max<size_t>(placeholder.size(), 1));
  }
  return filled;
}

void DialogTextField::SubscribeLogic() {
  UpdateCore::Add(this);
  // Builds the shower at once from the present settings; the events below cover later changes
  // only.
  RecalculateParams();
  const Ref<GameSettings> settings = Origin()->Origin()->Settings();
  settings->OnValueChangedEvent.Add(this, &DialogTextField::RecalculateParams);
  settings->OnLocChangedEvent.Add(this, &DialogTextField::OnLanguageChanged);
}

void DialogTextField::UnsubscribeLogic() {
  UpdateCore::Remove(this);
  const Ref<GameSettings> settings = Origin()->Origin()->Settings();
  settings->OnValueChangedEvent.Remove(this, &DialogTextField::RecalculateParams);
  settings->OnLocChangedEvent.Remove(this, &DialogTextField::OnLanguageChanged);
}

void DialogTextField::ShowText(std::string textKey) {
  _currentKey = std::move(textKey);
  Owner().SetActive(!_currentKey.empty());
  if (_currentKey.empty()) return Clear();
  _fullText = GetText(_currentKey);
  _turnedTo = 0;
  // Without a shower yet, RecalculateParams makes one and, as _fullText is already set, shows the
  // page too. Both paths need _turnedTo back at 0 first.
  _textShower ? ShowPageWith(0) : RecalculateParams();
  RememberTurn();
}

// _currentKey stays as it was. The emptied _fullText is what makes clicks, ticks and language
// changes pass the line by.
void DialogTextField::Clear() {
  _fullText.clear();
  _textField->SetText("");
  if (_nextPageMark) _nextPageMark->SetActive(false);
}

void DialogTextField::OnClick() {
  if (!HasText()) return;
  const int page = _textShower->PageNum();
  _textShower->OnClick();
  // A click that merely finishes a reveal keeps the old place, unless the page is the last. Say
  // the player turned to character 120 and a new font size put it on a page that begins at 90:
  // finishing that page still remembers 120.
  if (_textShower->PageNum() != page || _textShower->IsLastPage()) RememberTurn();
}

Color DialogTextField::TextColor() const { return _textField->GetColor(); }

void DialogTextField::SetTextColor(Color color) { _textField->SetColor(color); }

std::string DialogTextField::GetText(std::string_view key) const {
  return ReplaceSpecial(GetLocalizeValue(key), *GameCoreShortcuts::GameCore(Origin()));
}

std::string DialogTextField::GetLocalizeValue(std::string_view key) const {
  return LocShortcuts::GetLoc(Origin(), key);
}

void DialogTextField::Tick(float delta) {
  // IsEnd is true for an empty text before it looks at the shower, so a tick that comes before the
  // first line touches no null shower.
  if (!IsEnd()) _textShower->Tick(delta);
}

void DialogTextField::RecalculateParams() {
  const Ref<GameSettings> settings = Origin()->Origin()->Settings();
  _textField->SetFontSize(static_cast<float>(settings->FontSize()));
  // The setting is a percentage: 75 gives an alpha of 0.75.
  _background->SetAlpha(static_cast<float>(settings->FontAlpha()) / 100);
  _textShower = std::make_unique<MobileShow>(_textField, _textCash, _nextPageMark, settings->SymbolsPerSecond());
  // The turn is not remembered here, so paging the line many times over cannot make its place
  // drift toward the start.
  if (HasText()) ShowPageWith(_turnedTo);
}

void DialogTextField::OnLanguageChanged() {
  if (!HasText()) return;
  // Pages of another language hold other words, so the line starts again, unless its answers wait on its last page.
  // A page that had been revealed is not faded in again: the player's next click goes on.
  if (_turnedTo != kPastTheEnd) _turnedTo = 0;
  // Has to be read before ShowPageWith, which starts a page on the same shower.
  const bool wasShown = _textShower->IsPageShown();
  _fullText = GetText(_currentKey);
  ShowPageWith(_turnedTo);
  if (wasShown) _textShower->OnClick();
  RememberTurn();
}

// A line that fits on one page is at its end from the start, so it gets kPastTheEnd at once and
// stays with its last page if a larger font later splits it.
void DialogTextField::RememberTurn() {
  _turnedTo = _textShower->IsLastPage() ? kPastTheEnd : _textCash[_textShower->PageNum()].FirstCharacter();
}

void DialogTextField::ShowPageWith(int character) {
  // The order matters: the pages are cut from the layout of the text that the label holds, and
  // PageOf searches the pages just cut.
  _textField->SetText(_fullText);
  _textCash.Update(_textField->Layout());
  _textShower->ShowPage(_textCash.PageOf(character));
}

void DialogTextField::Describe(Fields& fields) {
  fields("_textField", _textField);
  fields("_background", _background);
  fields("_nextPageMark", _nextPageMark);
}

}  // namespace lk
