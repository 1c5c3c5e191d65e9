/*
 * Plays copies of two text templates while enabled and keeps them in one set, from which Disable
 * returns those still out. Plain texts start at once. Remembered notes pass through a queue that a
 * single loop drains, spaced by the delay.
 */
#include "Scripts/Cores/Fx/FlyTextCore.h"

#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Fx/FlyTextItem.h"

namespace lk {

void FlyTextCore::Play(std::string_view text, Vec2 position, Color color, CancellationToken token) {
  if (IsEnabled()) Track(_baseText->Play(text, position, color, token));
}

void FlyTextCore::PlayDialogRemembered(std::string text, Vec2 position) {
  if (!IsEnabled()) return;
  _uiTextQueue.emplace_back(std::move(text), position);
  // Size 1 means the queue was empty, so no loop is running; a longer queue already has one.
  if (_uiTextQueue.size() == 1) PlayUIText(_notes.Token()).Forget();
}

Task<> FlyTextCore::PlayUIText(CancellationToken token) {
  while (!_uiTextQueue.empty()) {
    // The note stays queued during the wait, or the next one added would start a second loop.
    co_await WaitUntil([this] { return Clock::Now() > _lastUITime + _uiTextDelay; }, token);
    _lastUITime = Clock::Now();
    const auto [text, position] = _uiTextQueue.front();
    _uiTextQueue.pop_front();
    Track(_dialogRememberedItem->Play(text, position, std::nullopt, token));
  }
}

void FlyTextCore::Track(Ref<FlyTextItem> item) {
  if (!item->InPool()) item->Owner().SetParent(Owner(), Placement::KeepWorld);
  // The pool hands the same few items out again and again, so the set stays small.
  _text.Add(item);
}

void FlyTextCore::Disable() {
  _notes.Cancel();
  _uiTextQueue.clear();
  for (const auto& item : std::exchange(_text, {})) {
    if (item && !item->InPool()) item->Return();
  }
}

void FlyTextCore::Describe(Fields& fields) {
  fields("_baseText", _baseText);
  fields("_dialogRememberedItem", _dialogRememberedItem);
  fields("_uiTextDelay", _uiTextDelay);
}

}  // namespace lk
