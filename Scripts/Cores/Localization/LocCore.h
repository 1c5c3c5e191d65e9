#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"
#include "Engine/Text/ITextLabel.h"
#include "Scripts/Cores/Localization/AvailableLoc.h"
#include "Scripts/Cores/Localization/ProgressionKeys.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class GameSettings;
class LocCash;
class LocCoreSpecialWords;
class MainCore;

/// Turns keys into texts in the language of the settings, and keeps bound labels in that language. A bound label may be
/// destroyed at any time.
class LocCore final : public AMonoPart<MainCore>, public ILocalizationContainer {
 public:
  /// For objects that belong to no origin, such as pooled ones. Empty while there is no application root.
  static Ref<LocCore> Current();

  std::string GetLoc(std::string_view key) const override;

  /// Shows the key's text now and after every change of language. A label has one key at a time.
  void Subscribe(Ref<ITextLabel> label, std::string_view key);
  void Unsubscribe(Ref<ITextLabel> label);

  /// Raised once the texts and the bound labels have taken a new language, for views that put their texts together
  /// themselves.
  Event<> OnLanguageChanged;

  const Asset<LocCoreSpecialWords>& SpecialWords() const { return _specialWords; }
  const ProgressionKeys& GetProgressionKeys() const { return _progressionKeys; }
  const std::vector<AvailableLoc>& AvailableLocs() const;

  void Describe(Fields& fields) override;

 private:
  struct Binding {
    Ref<ITextLabel> label;
    std::string key;
  };

  void OnCreated() override;
  void Enable() override;
  void Disable() override;

  void OnLocalizationChange();
  std::string FirstRunLanguage() const;

  Asset<LocCash> _cashFile;
  Asset<LocCoreSpecialWords> _specialWords;
  ProgressionKeys _progressionKeys;

  Ref<GameSettings> _settings;
  /// By the label's lifetime id.
  std::unordered_map<std::uint64_t, Binding> _visibleTexts;
};

}  // namespace lk
