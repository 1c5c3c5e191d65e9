#include "Scripts/Framework/PartSystem/IPart.h"

#include "Scripts/Framework/PartSystem/IOrigin.h"

namespace lk {

void IPart::AwakePart(IOrigin& origin) {
  if (_partOrigin == &origin) return;
  _partOrigin = origin;
  OnAwake();
}

void IPart::EnablePart() {
  if (_isLogicEnabled) return;
  PrepareToEnable();
  _isLogicEnabled = true;
  Enable();
}

void IPart::DisablePart() {
  if (!_isLogicEnabled) return;
  _isLogicEnabled = false;
  Disable();
}

}  // namespace lk
