/*
 * Registers the online settings and the loader of ".lines" files with the engine through static
 * objects, constructed without any explicit call.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Platform/TextFile.h"

namespace lk {
namespace {

std::shared_ptr<DataAsset> LoadText(const std::filesystem::path& file) { return std::make_shared<TextFile>(file); }

const KindList<OnlineSettings> kKinds;
const Catalog::FileLoader kTexts(".lines", &LoadText);

}  // namespace
}  // namespace lk
