/*
 * Lists the component types of the expedition map in one file-local KindList constant: the graph,
 * its points and lines, the camera's controller and the visual part.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionTransition.h"
#include "Scripts/GameSystems/Expeditions/Map/MapCameraController.h"
#include "Scripts/GameSystems/Expeditions/Map/MapVisualCore.h"

namespace lk {
namespace {

const KindList<ExpeditionMapRoot, ExpeditionPoint, ExpeditionTransition, MapCameraController, MapVisualCore> kKinds;

}  // namespace
}  // namespace lk
