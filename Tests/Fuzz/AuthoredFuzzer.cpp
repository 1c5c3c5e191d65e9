/*
 * Parses arbitrary text as YAML and reads it as an asset file, with the catalog mounted once
 * beforehand; a DataError is an accepted refusal, and any other exception escapes.
 */
#include "Engine/Assets/AssetFileReader.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Forms.h"

namespace lk {

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Catalog::Mount(Paths::ReadOnlyData());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  try {
    AssetFileReader("fuzzed", "fuzzed.yaml").Read(ParseYaml(AsText({data, size}), "fuzzed.yaml"));
  } catch (const DataError&) {
  }
  return 0;
}

}  // namespace lk
