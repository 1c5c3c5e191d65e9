#include "Scripts/Cores/Localization/LocCore.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Text/Font.h"
#include "Scripts/Cores/Localization/LocCash.h"
#include "Scripts/Cores/Localization/LocCoreSpecialWords.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"

namespace lk {
namespace {

Ref<LocCore> current;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Ref<LocCore> LocCore::Current() { return current; }

std::string LocCore::GetLoc(std::string_view key) const { return _cashFile->GetLoc(key); }

void LocCore::Subscribe(Ref<ITextLabel> label, std::string_view key) {
  const std::string text = GetLoc(key);
  if (text == key) Log::Information(Format("click for use {} source", key), label.Get());
  label->SetText(text);
  _visibleTexts[label.Lifetime().Id()] = {label, std::string(key)};
}

void LocCore::Unsubscribe(Ref<ITextLabel> label) { _visibleTexts.erase(label.Lifetime().Id()); }

const std::vector<AvailableLoc>& LocCore::AvailableLocs() const { return _cashFile->AvailableLocs(); }

void LocCore::Describe(Fields& fields) {
  fields("_cashFile", _cashFile);
  fields("_specialWords", _specialWords);
  fields("_progressionKeys", _progressionKeys);
}

void LocCore::OnCreated() { current = this; }

void LocCore::Enable() {
  _settings = OriginParts().GetPart<GameSettingsCore>()->Settings();
  _settings->OnLocChangedEvent.Add(this, &LocCore::OnLocalizationChange);
  // The file may name a language that is not installed, which counts as none chosen yet. The setter raises the event.
  const std::vector<std::string> installed = _cashFile->AvailLocs();
  const std::string fallback = FirstRunLanguage();
  const bool isInstalled = std::ranges::find(installed, _settings->Localization()) != installed.end();
  if (isInstalled || fallback == _settings->Localization()) return OnLocalizationChange();
  const bool isUnknown = !_settings->Localization().empty();
  _settings->SetLocalization(fallback);
  // The file keeps no language that the game cannot show. One not chosen yet waits for the next write, as ever.
  if (!isUnknown) return;
  try {
    OriginParts().GetPart<GameSettingsCore>()->SaveSettings();
  } catch (const FileError&) {
    // Logged already; the next write tries again.
  }
}

void LocCore::Disable() {
  if (_settings) _settings->OnLocChangedEvent.Remove(this, &LocCore::OnLocalizationChange);
  _visibleTexts.clear();
}

void LocCore::OnLocalizationChange() {
  // The setter raises the event, which leads back here.
  if (_settings->Localization().empty()) return _settings->SetLocalization(FirstRunLanguage());

  _cashFile->ChangeLocalization(_settings->Localization());
  // Letters take the game's language's own forms where a font has them, as Bulgarian Cyrillic does.
  Font::SetLanguage(SystemInfo::LanguageCode(_settings->Localization()));
  std::erase_if(_visibleTexts, [](const auto& entry) { return !entry.second.label; });
  for (const auto& [id, binding] : _visibleTexts) binding.label->SetText(GetLoc(binding.key));
  OnLanguageChanged.Invoke();
}

std::string LocCore::FirstRunLanguage() const {
  for (const std::string& id : _cashFile->AvailLocs()) {
    if (EqualsIgnoringCase(id, SystemInfo::Language())) return id;
  }
  return _cashFile->DefaultLang();
}

}  // namespace lk
