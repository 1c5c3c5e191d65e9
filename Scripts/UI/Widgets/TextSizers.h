#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Engine/UI/UIRect.h"

namespace lk {

class Label;
class LayoutGroup;

/// Sizes rectangles to a label's text, one frame after each new text.
class SizeByText final : public Component {
 public:
  struct ScalePart {
    void Describe(Fields& fields);

    Ref<UIRect> Rectangle;
    Axis Along = Axis::Horizontal;
    float Extends = 0;
    float MinSize = 0;
  };

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnPreRender();
  Task<> Resize();

  Ref<Label> _text;
  std::vector<ScalePart> _scaled;
  bool _findLayout = false;
  Ref<LayoutGroup> _layoutParent;
  std::string _doneText;
};

/// A background that follows the rendered size of the label in its top-left corner along one axis.
class TextScaledBack final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void OnPreRender() { Resize().Forget(); }
  Task<> Resize();

  Ref<Label> _text;
  Axis _axis = Axis::Horizontal;
  float _minSize = 0;
  float _paddingX = 0;
  float _paddingY = 0;
};

}  // namespace lk
