#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Scenes.h"

namespace lk {

/// A reference by GUID that only a scene satisfies; the catalog's validation reports any other target.
using SceneAssetReference = Asset<SceneAsset>;

}  // namespace lk
