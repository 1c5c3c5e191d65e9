#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Framework/Timers/Timers.h"
#include "Scripts/UI/Dialogs/PagesCash.h"

namespace lk {

class Label;

/// A way of revealing a line page by page. The text box owns it, and the pages, which outlive it.
class ATextShower {
 public:
  ATextShower(Ref<Label> textField, const PagesCash& textCash, Ref<SceneObject> nextPageMark)
      : _textField(textField), _textCash(textCash), _nextPageMark(nextPageMark) {}
  virtual ~ATextShower() = default;

  int PageNum() const { return _pageNum; }
  bool IsLastPage() const { return _pageNum + 1 >= _textCash.PageCount(); }
  bool IsDone() const { return IsLastPage() && IsInternalDone(); }
  bool IsPageShown() const { return IsInternalDone(); }
  /// Puts a page on the label and starts to reveal it.
  void ShowPage(int page);

  virtual void Tick(float delta) = 0;
  virtual void OnClick() = 0;

 protected:
  Label& TextField() const;
  /// Whether the page on screen is fully revealed.
  virtual bool IsInternalDone() const = 0;
  virtual void StartShow() = 0;

 private:
  Ref<Label> _textField;
  const PagesCash& _textCash;
  Ref<SceneObject> _nextPageMark;
  int _pageNum = 0;
};

/// Fades each page in as a whole. A click ends the fade, and the next one turns the page.
class MobileShow final : public ATextShower {
 public:
  MobileShow(Ref<Label> textField, const PagesCash& textCash, Ref<SceneObject> nextPageMark, int symbolsPerSecond);

  void Tick(float delta) override;
  void OnClick() override;

 private:
  bool IsInternalDone() const override { return _showTimer.IsDone(); }
  void StartShow() override;

  RGBAColorLerpTimer _showTimer;
};

}  // namespace lk
