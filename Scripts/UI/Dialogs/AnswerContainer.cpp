/*
 * Fills the list of answers and turns key presses into clicks on them. Both `ShowAnswers`
 * overloads empty the list, place it, add their entries and finish with `PrepareFastSelect`, which
 * numbers the buttons and passes them to the navigation. `_items` is what they share with `Tick`:
 * it says whether an answer is awaited and which entry a key stands for.
 */
#include "Scripts/UI/Dialogs/AnswerContainer.h"

#include "Engine/UI/Canvas.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Dialogs/AnswerItem.h"
#include "Scripts/UI/Widgets/NavigationModule.h"

namespace lk {

void AnswerContainer::ShowAnswers(const std::vector<PhraseAnswer>& answers, int charactersCount,
                                  const Callback<void(const PhraseAnswer&)>& onSelect) {
  ClearAnswers();
  Reposition(charactersCount);
  GameCore& core = *GameCoreShortcuts::GameCore(Origin());
  for (const PhraseAnswer& answer : answers) Add(answer.GetAnswers(core, *_answerItem, onSelect));
  PrepareFastSelect();
}

void AnswerContainer::ShowAnswers(GameCore& core, const DialogLayer& layer, const DialogCash& cash, int charactersCount,
                                  Callback<void(Asset<DialogSettings>)> onShowDialog,
                                  Callback<void(Asset<DialogLayer>)> onChangeLayer) {
  ClearAnswers();
  Reposition(charactersCount);
  const MenuContext menu{core, *_answerItem, cash, std::move(onShowDialog), std::move(onChangeLayer)};
  Add(layer.GetAnswers(menu));
  if (layer.CanExit()) {
    // With a previous layer this entry reads as the way back, and without one as the way to quit.
    _exitItem = menu.Rent({.Text = layer.PreviewLayer() ? _defaultBackAnswer : _defaultQuitAnswer,
                           .OnClick = menu.Opening(layer.PreviewLayer())});
    // The exit entry joins `_items` too, so it is numbered like the rest and can answer to a
    // fast-select key besides its own.
    Add({_exitItem});
  }
  PrepareFastSelect();
}

void AnswerContainer::ClearAnswers() {
  if (const auto navigation = OriginParts().GetPart<NavigationModule>()) navigation->ClearGroup();
  _exitItem = nullptr;
  // The list is emptied before the first entry is returned, so `IsAwaitAnswer` is already false
  // during the loop.
  for (const Ref<AnswerItem>& item : std::exchange(_items, {})) {
    if (item) item->Return();
  }
}

void AnswerContainer::Tick(float /*delta*/) {
  if (!IsAwaitAnswer() || !TakesKeys()) return;
  // The shorter list sets the limit: with three keys and five entries, the last two have no key.
  for (size_t i = 0; i < std::min(_fastSelect.size(), _items.size()); ++i) {
    if (InputCoreShortcuts::IsPressedThisFrame(_fastSelect[i], Origin()) && _items[i]->Button()->Interactable()) {
      // Leaves at once, because the click may refill or empty the list that this loop walks. It
      // also keeps one tick to one answer.
      return _items[i]->Click();
    }
  }
  // Reached only if no fast-select key has clicked an entry in this tick.
  if (_exitItem && InputCoreShortcuts::IsPressedThisFrame(_exitAction, Origin())) {
    InputCoreShortcuts::Use(_exitAction, Origin());
    _exitItem->Click();
  }
}

void AnswerContainer::Enable() { UpdateCore::Add(this); }

void AnswerContainer::Disable() { UpdateCore::Remove(this); }

void AnswerContainer::Reposition(int charactersCount) {
  // Only a count of exactly one moves the list aside; zero, two or more put it at 0. The height
  // stays as it was.
  const float x = charactersCount == 1 ? _singleCharacterOffset : 0;
  _answerParent->SetAnchoredPosition({x, _answerParent->AnchoredPosition().y});
}

void AnswerContainer::Add(const AnswerItems& items) {
  // `emplace_back` returns the stored reference, so each entry is kept and put under the list's
  // parent in one step. Repeated calls append, which keeps the exit entry last.
  for (const Ref<AnswerItem>& item : items) _items.emplace_back(item)->Owner().SetParent(_answerParent->Owner());
}

void AnswerContainer::PrepareFastSelect() {
  std::vector<Ref<Selectable>> buttons;
  for (const Ref<AnswerItem>& item : _items) {
    buttons.emplace_back(item->Button());
    // The size is read after the button is added, so the numbers start at 1: the entry numbered 1
    // answers to `_fastSelect[0]`.
    item->SetInputIndex(static_cast<int>(buttons.size()));
  }
  OriginParts().GetPart<NavigationModule>()->PushGroup(std::move(buttons));
}

bool AnswerContainer::TakesKeys() const {
  return Canvas::IsShown(Owner()) && Origin()->IsOnTop(Owner().GetComponentInParent<PanelBase>());
}

void AnswerContainer::Describe(Fields& fields) {
  fields("_answerItem", _answerItem);
  fields("_answerParent", _answerParent);
  fields("_exitAction", _exitAction);
  fields("_singleCharacterOffset", _singleCharacterOffset);
  fields("_defaultQuitAnswer", _defaultQuitAnswer);
  fields("_defaultBackAnswer", _defaultBackAnswer);
  fields("_fastSelect", _fastSelect);
}

}  // namespace lk
