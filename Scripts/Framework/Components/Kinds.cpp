#include "Engine/Serialization/Kinds.h"

#include "Scripts/Framework/Components/AspectRatioManager.h"
#include "Scripts/Framework/Components/FloatingScript.h"
#include "Scripts/Framework/Components/FxTester.h"
#include "Scripts/Framework/Components/LineDrawer.h"
#include "Scripts/Framework/Components/SMBProxy.h"
#include "Scripts/Framework/Components/ShakeTransform.h"
#include "Scripts/Framework/Components/SpriteAlphaGroup.h"

namespace lk {
namespace {

const KindList<AspectRatioManager, FloatingScript, FxTester, LineDrawer, ShakeTransform, SMBProxy, SpriteAlphaGroup>
    kKinds;

}  // namespace
}  // namespace lk
