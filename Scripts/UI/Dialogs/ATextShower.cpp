/*
 * Puts a page on the label and reveals it. The base sets the text and the next-page mark and then
 * calls `StartShow`, where `MobileShow` resets a timer that `Tick` uses to raise the label's alpha
 * from 0 to 1.
 */
#include "Scripts/UI/Dialogs/ATextShower.h"

#include "Engine/UI/Label.h"

namespace lk {
namespace {

/// At this text speed a page takes `kFadeSeconds`.
constexpr float kReferenceSpeed = 160;
constexpr float kFadeSeconds = 0.3F;

}  // namespace

void ATextShower::ShowPage(int page) {
  // Must be set first, because `IsLastPage` reads it two lines below.
  _pageNum = page;
  _textField->SetText(_textCash[page].PageText());
  if (_nextPageMark) _nextPageMark->SetActive(!IsLastPage());
  StartShow();
}

Label& ATextShower::TextField() const { return *_textField; }

MobileShow::MobileShow(Ref<Label> textField, const PagesCash& textCash, Ref<SceneObject> nextPageMark,
                       int symbolsPerSecond)
    : ATextShower(textField, textCash, nextPageMark) {
  // A speed of 160 gives 0.3 seconds and 320 gives 0.15. Zero and negative speeds count as 1,
  // which avoids a division by zero and gives 48 seconds.
  _showTimer.ChangeDuration(kReferenceSpeed / static_cast<float>(std::max(symbolsPerSecond, 1)) * kFadeSeconds);
}

void MobileShow::Tick(float delta) {
  if (_showTimer.IsDone()) return;
  _showTimer.Update(delta);
  TextField().SetColor(_showTimer.Value());
}

void MobileShow::OnClick() {
  if (!_showTimer.IsDone()) {
    _showTimer.SetAsDone();
    // `Tick` leaves the label alone once the timer is done, so the full colour has to be set here.
    TextField().SetColor(_showTimer.Target());
  } else if (!IsLastPage()) {
    ShowPage(PageNum() + 1);
  }
}

void MobileShow::StartShow() {
  const Color color = TextField().GetColor();
  _showTimer.ChangeBegin(color.WithAlpha(0));
  _showTimer.ChangeTarget(color.WithAlpha(1));
  TextField().SetColor(_showTimer.Reset().Value());
}

}  // namespace lk
