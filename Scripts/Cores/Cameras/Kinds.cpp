/*
 * Names the two camera parts in one KindList, constructed during static initialisation.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"

namespace lk {
namespace {

const KindList<CameraController, CaptureScreenPart> kKinds;

}  // namespace
}  // namespace lk
