#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Text/ITextLabel.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace lk {

/// Rich text in a rectangle. Text that does not fit shrinks, down to `kSmallestFontSize`, unless `Shrink` is off or the
/// label is paged, and what does not fit even then is cut short with an ellipsis. It lets the pointer through unless
/// its own object handles pointer events.
class Label final : public Graphic, public ITextLabel {
 public:
  static constexpr float kSmallestFontSize = 24;

  Label() { SetColor(Palette::kText); }

  /// Raised before the label is drawn with a new text, style or size.
  Event<> OnPreRender;

  const std::string& Text() const override { return _text; }
  void SetText(std::string_view text) override;

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return _style.FontSize; }
  void SetFontSize(float size);

  /// The page shown, counted from 0.
  int Page() const { return _page; }
  void SetPage(int page) { _page = page; }
  int PageCount() const { return Layout().PageCount(); }

  /// How many characters are drawn, from the first on. The others keep their places unseen, so that a text can be
  /// typed out without moving.
  int ShownCharacters() const { return _shownCharacters; }
  void SetShownCharacters(int count) { _shownCharacters = count; }

  /// The text as it is set in the rectangle now, in the object's own space.
  const TextLayout& Layout() const;
  Vec2 RenderedSize() const { return Layout().RenderedSize(_page); }
  /// True when the text reaches outside the rectangle or had to be cut short.
  bool Overflows() const;
  /// Whether the text would fit a rectangle of that size, shrunk as far as it may, without being cut short.
  bool FitsIn(Vec2 size) const;
  /// The id of the link under a point of the screen.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  float PreferredSize(Axis axis) const override;
  void AfterLayout() override;
  void Paint(DrawList& list, const Rect& rect, Color color) const override;
  void Describe(Fields& fields) override;

 private:
  /// What has been worked out for the current text and style.
  struct Measures {
    std::optional<float> width;
    std::optional<Vec2> heightAtWidth;
    std::optional<Rect> fittedBox;
    std::optional<Rect> announcedBox;
    std::optional<std::pair<Vec2, bool>> fitsIn;
    bool isCut = false;
  };

  void OnCreated() override;
  bool BlocksByDefault() const override { return _hasPointerHandler; }
  TextLayout& AtFullSize() const;
  const TextLayout& FittedTo(const Rect& box) const;

  std::string _text;
  TextStyle _style;
  bool _shrink = true;
  int _page = 0;
  int _shownCharacters = TextLayout::kAllCharacters;
  bool _hasPointerHandler = false;
  mutable TextLayout _layout;
  mutable Measures _measures;
};

}  // namespace lk
