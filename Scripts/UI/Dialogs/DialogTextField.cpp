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

constexpr int kLastPage = std::numeric_limits<int>::max();

/// Bytes beyond ASCII count as letters, so a placeholder may be written in any alphabet.
bool IsWordByte(unsigned char byte) { return byte >= 0x80 || byte == '_' || std::isalnum(byte) != 0; }

/// The placeholder that the text starts with, brackets included, or nothing.
std::string_view LeadingPlaceholder(std::string_view text) {
  if (!text.starts_with('[')) return {};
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
      std::string value = words->GetSpecialWord(placeholder);
      return RichText::Escaped(value == placeholder ? value : IsolatedWord(value));
    };
    filled += placeholder.empty() ? std::string(1, text.front()) : word();
    text.remove_prefix(std::max<size_t>(placeholder.size(), 1));
  }
  return filled;
}

void DialogTextField::SubscribeLogic() {
  UpdateCore::Add(this);
  RecalculateParams();
  Origin()->Origin()->Settings()->OnValueChangedEvent.Add(this, &DialogTextField::RecalculateParams);
}

void DialogTextField::UnsubscribeLogic() {
  UpdateCore::Remove(this);
  Origin()->Origin()->Settings()->OnValueChangedEvent.Remove(this, &DialogTextField::RecalculateParams);
}

void DialogTextField::ShowText(std::string textKey) {
  _currentKey = std::move(textKey);
  Owner().SetActive(!_currentKey.empty());
  if (_currentKey.empty()) return Clear();
  _fullText = GetText(_currentKey);
  _textShower ? ShowPage(0) : RecalculateParams();
}

void DialogTextField::Clear() {
  _fullText.clear();
  _textField->SetText("");
  if (_nextPageMark) _nextPageMark->SetActive(false);
}

void DialogTextField::OnClick() {
  if (HasText()) _textShower->OnClick();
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
  if (!IsEnd()) _textShower->Tick(delta);
}

void DialogTextField::RecalculateParams() {
  const Ref<GameSettings> settings = Origin()->Origin()->Settings();
  _textField->SetFontSize(static_cast<float>(settings->FontSize()));
  _background->SetAlpha(static_cast<float>(settings->FontAlpha()) / 100);
  // The line on screen stays at the page the player has turned to; one read to its end stays on its last page
  // however the new size pages it, since that is where its answers wait.
  const int page = !_textShower ? 0 : _textShower->IsLastPage() ? kLastPage : _textShower->PageNum();
  _textShower = std::make_unique<MobileShow>(_textField, _textCash, _nextPageMark, settings->SymbolsPerSecond());
  if (HasText()) ShowPage(page);
}

void DialogTextField::ShowPage(int page) {
  _textField->SetText(_fullText);
  _textCash.Update(_textField->Layout());
  _textShower->ShowPage(std::min(page, _textCash.PageCount() - 1));
}

void DialogTextField::Describe(Fields& fields) {
  fields("_textField", _textField);
  fields("_background", _background);
  fields("_nextPageMark", _nextPageMark);
}

}  // namespace lk
