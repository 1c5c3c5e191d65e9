#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CanvasGroup;
class InputItem;
class Label;
class MainCore;
class PointerHandler;

/// The full-screen curtain behind which the whole screen changes. It counts its openers: the first lowers it and the
/// last to close raises it. While it is down it takes all pointer input.
class FadePanel final : public AMonoPart<MainCore> {
 public:
  Task<> Open();
  Task<> Close();
  bool IsOpened() const { return _openCounter > 0; }
  /// Leaves the caller as the only opener. Whoever else is waiting for the curtain is cancelled.
  void TakeOver();

  /// Keeps the curtain down while a template loads. A failed load gives an empty reference.
  template <class T>
  Task<Template<T>> LoadAsset(Task<Template<T>> load) {
    co_await Open();
    Template<T> loaded;
    try {
      loaded = co_await load;
    } catch (const std::exception&) {
      loaded = nullptr;
    }
    co_await Close();
    co_return loaded;
  }

  /// Types the texts of the keys one after another, each waiting for a click or the submit key. The caller has the
  /// curtain down.
  Task<> ShowIntro(std::vector<std::string> keys);

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;

  Task<> ShowText(std::string text);
  Task<> WaitForConfirmation();
  void ClearIntro();
  template <class T>
  Task<> ChangeVisible(Ref<T> target, Vec2 border);

  float _duration = 0.3F;
  Ref<CanvasGroup> _image;
  Ref<SceneObject> _spinner;
  Ref<Label> _introText;
  float _delayBetweenSymbol = 0.05F;
  Ref<PointerHandler> _handler;
  Asset<InputItem> _submitButton;
  Ref<Label> _caretText;

  std::deque<std::string> _intros;
  int _openCounter = 0;
  bool _wasClicked = false;
  CancellationSource _waits{*this};
};

namespace FadePanelShortcuts {

/// The application's curtain, reached from MainCore or from any origin under it.
inline Ref<lk::FadePanel> FadePanel(Ref<const IOrigin> origin) { return origin->GetPartUpwards<lk::FadePanel>(); }

}  // namespace FadePanelShortcuts

}  // namespace lk
