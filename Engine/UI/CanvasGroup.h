#pragma once

#include "Engine/UI/UIComponent.h"

namespace lk {

/// Fades, disables or lets the pointer through everything on and below its object. Being
/// transparent does not by itself let the pointer through.
class CanvasGroup final : public UIComponent {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);

  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksRaycasts = true;
};

}  // namespace lk
