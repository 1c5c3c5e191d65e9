/*
 * Keeps the player's preferences in range and tells listeners when they change. The volume and
 * text setters clamp first and then go through Change, which raises the event only for a value
 * that differs. Describe ends by clamping, so a record read from a file is in range before it is
 * used. Apply hands the frame rate to the engine and calls the listeners even when nothing has
 * changed.
 */
#include "Scripts/Cores/Settings/GameSettings.h"

#include <algorithm>
#include <string_view>

#include "Engine/Platform/Application.h"
#include "Engine/Serialization/Serializer.h"

namespace lk {
namespace {

int ClampPercent(int value) { return std::clamp(value, 0, 100); }
int ClampTo(int value, Vec2Int range) { return std::clamp(value, range.x, range.y); }

/// What a language's id looks like: the name of its folder of text tables.
bool CanBeLanguage(std::string_view id) {
  // An empty id passes, since it has no character to fail. "pt-br" passes too, while "EN" fails on
  // its capitals and "a/b" on its slash, so an accepted id holds no path separator.
  constexpr size_t kLongestId = 32;
  return id.size() <= kLongestId && std::ranges::all_of(id, [](char each) {
           return (each >= 'a' && each <= 'z') || (each >= '0' && each <= '9') || each == '_' || each == '-';
         });
}

}  // namespace

void GameSettings::SetMusicVolume(int value) { Change(_musicVolume, ClampPercent(value)); }
void GameSettings::SetSfxVolume(int value) { Change(_sfxVolume, ClampPercent(value)); }
// The clamped value is what gets compared: 500 is stored as 300, and a following 400 also becomes
// 300 and raises nothing.
void GameSettings::SetSymbolsPerSecond(int value) { Change(_symbolsPerSecond, ClampTo(value, kSymbolsPerSecondRange)); }
void GameSettings::SetFontSize(int value) { Change(_fontSize, ClampTo(value, kFontSizeRange)); }
void GameSettings::SetFontAlpha(int value) { Change(_fontAlpha, ClampPercent(value)); }

void GameSettings::SetLocalization(const std::string& value) {
  // An empty id is ignored, so a chosen language cannot be unset here.
  if (value.empty() || value == _localization) return;
  _localization = value;
  OnLocChangedEvent.Invoke();
}

// Raises no event, and calls the engine even for an unchanged value, which Apply relies on to pass
// on a rate that was just read.
void GameSettings::SetTargetFPS(int value) {
  _targetFps = ClampTo(value, kTargetFpsRange);
  Application::SetTargetFrameRate(_targetFps);
}

bool GameSettings::IsFullscreen() const { return _isFullscreen || Application::IsFullscreen(); }

void GameSettings::Apply() {
  SetTargetFPS(_targetFps);
  // Listeners run before the window's mode is recorded, so full screen turned on by one of them is
  // still noted.
  OnValueChangedEvent.Invoke();
  _isFullscreen = IsFullscreen();
}

// The copy goes through JSON, so a field that Describe does not name comes back at its default.
GameSettings GameSettings::Clone() const { return Serializer::FromJson<GameSettings>(Serializer::ToJson(*this)); }

void GameSettings::Change(int& field, int value) {
  if (field == value) return;
  // Stored before the event is raised, so that listeners read the new value.
  field = value;
  OnValueChangedEvent.Invoke();
}

// The names are the keys in the saved file; a renamed one no longer finds the value stored under
// its old name.
void GameSettings::Describe(Fields& fields) {
  fields("_musicVolume", _musicVolume);
  fields("_sfxVolume", _sfxVolume);
  fields("_targetFps", _targetFps);
  fields("_symbolsPerSecond", _symbolsPerSecond);
  fields("_fontSize", _fontSize);
  fields("_fontAlpha", _fontAlpha);
  fields("_localization", _localization);
  fields("_isFullscreen", _isFullscreen);
  fields("_introWasShow", _introWasShow);
  fields("_isCensored", _isCensored);
  fields("_lastSavePage", _lastSavePage);
  ClampAll();
}

void GameSettings::ClampAll() {
  _musicVolume = ClampPercent(_musicVolume);
  _sfxVolume = ClampPercent(_sfxVolume);
  _targetFps = ClampTo(_targetFps, kTargetFpsRange);
  _symbolsPerSecond = ClampTo(_symbolsPerSecond, kSymbolsPerSecondRange);
  _fontSize = ClampTo(_fontSize, kFontSizeRange);
  _fontAlpha = ClampPercent(_fontAlpha);
  // The save screen shows its first page for one it lacks; a number no screen could have goes.
  if (_lastSavePage < 0 || _lastSavePage >= kMostSavePages) _lastSavePage = 0;
  // Anything else counts as none chosen yet, and localization puts an installed one in its place.
  if (!CanBeLanguage(_localization)) _localization.clear();
}

}  // namespace lk
