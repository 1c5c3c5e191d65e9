#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Vec2.h"

namespace lk {

/// The player's preferences, which hold for every game. GameSettingsCore owns the current record. Every number stays
/// within what the settings screen offers, however the file was edited, so that no value can leave the player stuck.
class GameSettings final : public virtual Object {
 public:
  /// The ranges of the settings screen's sliders; the volumes and the opacity run from 0 to 100.
  static constexpr Vec2Int kSymbolsPerSecondRange{20, 300};
  static constexpr Vec2Int kFontSizeRange{26, 44};
  /// More pages than the save screen will ever have.
  static constexpr int kMostSavePages = 100;
  /// No slider offers the frame rate; this keeps the game from crawling or spinning.
  static constexpr Vec2Int kTargetFpsRange{30, 360};

  /// Raised when a volume or a text setting takes a new value, and by Apply.
  Event<> OnValueChangedEvent;
  Event<> OnLocChangedEvent;

  int MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(int value);
  int SfxVolume() const { return _sfxVolume; }
  void SetSfxVolume(int value);

  int SymbolsPerSecond() const { return _symbolsPerSecond; }
  void SetSymbolsPerSecond(int value);
  int FontSize() const { return _fontSize; }
  void SetFontSize(int value);
  /// The opacity of the dialog text box.
  int FontAlpha() const { return _fontAlpha; }
  void SetFontAlpha(int value);

  /// The language id; empty until one has been chosen.
  const std::string& Localization() const { return _localization; }
  void SetLocalization(const std::string& value);

  int TargetFPS() const { return _targetFps; }
  void SetTargetFPS(int value);
  /// Only a record of the window's mode: setting it switches nothing.
  bool IsFullscreen() const;
  void SetFullscreen(bool value) { _isFullscreen = value; }

  bool IsCensored() const { return _isCensored; }
  void SetCensored(bool value) { _isCensored = value; }
  bool IntroWasShow() const { return _introWasShow; }
  void SetIntroWasShow(bool value) { _introWasShow = value; }
  int LastSavePage() const { return _lastSavePage; }
  void SetLastSavePage(int value) { _lastSavePage = value; }

  /// Hands the values to the engine and the listeners.
  void Apply();
  /// The stored values, without the listeners.
  GameSettings Clone() const;

  void Describe(Fields& fields) override;

 private:
  void Change(int& field, int value);
  /// Brings every number into its range, as read from the file.
  void ClampAll();

  int _musicVolume = 60;
  int _sfxVolume = 60;
  int _targetFps = 60;
  int _symbolsPerSecond = 160;
  int _fontSize = 34;
  int _fontAlpha = 70;
  std::string _localization;
  bool _isFullscreen = false;
  bool _introWasShow = false;
  bool _isCensored = false;
  int _lastSavePage = 0;
};

}  // namespace lk
