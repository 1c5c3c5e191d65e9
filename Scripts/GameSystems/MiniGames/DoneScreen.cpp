/*
 * Fades the veil in while it grows to 1.2 times its size, and keeps the handler until a click
 * takes it.
 */
#include "Scripts/GameSystems/MiniGames/DoneScreen.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace lk {

namespace {

constexpr float kSeconds = 0.5F;
constexpr float kShownScale = 1.2F;

}  // namespace

void DoneScreen::Show(Callback<void()> onClick) {
  _doneHandler = std::move(onClick);
  // Clicks count from the start of the fade, not from its end.
  _group->SetBlocksRaycasts(true);
  _appearing = Tweens::NewSequence()
                   .Join(Tweens::Fade(_group, 1, kSeconds))
                   .Join(Tweens::Scale(Owner(), {kShownScale, kShownScale}, kSeconds));
}

void DoneScreen::Hide() {
  // Killed first, or a running tween would go on changing the alpha and scale that are reset
  // below.
  _appearing.Kill();
  _doneHandler = nullptr;
  _group->SetAlpha(0);
  _group->SetBlocksRaycasts(false);
  Owner().SetLocalScale({1, 1});
}

// The field is emptied before the call, so the handler may hide or show this screen again while it
// runs.
void DoneScreen::OnPointerClick(const PointerEvent& /*event*/) { std::exchange(_doneHandler, nullptr)(); }

void DoneScreen::Describe(Fields& fields) { fields("_group", _group); }

}  // namespace lk
