#include "Scripts/Cores/Settings/GameSettings.h"

#include "Engine/Platform/Application.h"
#include "Engine/Serialization/Serializer.h"

namespace lk {
namespace {

int ClampPercent(int value) { return std::clamp(value, 0, 100); }

}  // namespace

void GameSettings::SetFontAlpha(int value) { Change(_fontAlpha, ClampPercent(value)); }

void GameSettings::SetLocalization(const std::string& value) {
  if (value.empty() || value == _localization) return;
  _localization = value;
  OnLocChangedEvent.Invoke();
}

void GameSettings::SetTargetFPS(int value) {
  Application::SetTargetFrameRate(value);
  _targetFps = value;
}

bool GameSettings::IsFullscreen() const { return _isFullscreen || Application::IsFullscreen(); }

void GameSettings::Apply() {
  SetTargetFPS(_targetFps);
  OnValueChangedEvent.Invoke();
  _isFullscreen = IsFullscreen();
}

GameSettings GameSettings::Clone() const { return Serializer::FromJson<GameSettings>(Serializer::ToJson(*this)); }

void GameSettings::Change(int& field, int value) {
  if (field == value) return;
  field = value;
  OnValueChangedEvent.Invoke();
}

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
  _fontAlpha = ClampPercent(_fontAlpha);
}

}  // namespace lk
