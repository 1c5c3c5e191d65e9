#pragma once

#include <string>

#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class Canvas;
class DecorationButton;
class Label;
class MainHUD;
struct ReturnButtonData;

/// The button that leads out of a location. LocationManager sets it up after each swap.
class ReturnWidget final : public AMonoPart<MainHUD> {
 public:
  void Init(const ReturnButtonData& buttonData);
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  void OnClick();

  Ref<Canvas> _mainCanvas;
  Ref<Canvas> _additionalInfoPart;
  Ref<DecorationButton> _returnButton;
  Ref<Label> _text;
  Ref<Label> _additionalInfoText;
  std::string _targetGuid;
};

}  // namespace lk
