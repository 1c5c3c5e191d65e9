/*
 * Tries each input twice, as the picture of a save slot and as the body of a save. The game is
 * started once and not between inputs, so what one input loads into the session's parts is still
 * there for the next. Given a corpus folder, it first plays the set-ups and writes their saves as
 * seeds.
 */
#include <cstdlib>
#include <stdexcept>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Platform/Files.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Tests/Play/Driver.h"
#include "Tests/Play/OpenedSave.h"
#include "Tests/Play/RandomPlayer.h"

namespace lk {

namespace {

Ref<GameCore> Game() {
  const Ref<MainCore> app = SceneGraph::MainScene().GetComponentInChildren<MainCore>();
  return app ? app->GetPart<GameCore>() : nullptr;
}

/// Real saves from every set-up, to start from.
void WriteSeeds(Driver& driver, const std::filesystem::path& folder) {
  // Sealing nothing leaves just the header, whose size is then cut from each seed, because Read
  // seals its input again.
  const size_t headerSize = SealBinary({}).size();
  for (const std::string& scene : Catalog::Guids("launch.")) {
    driver.Start(scene);
    RandomPlayer(driver, 1).Play(600);
    // A set-up that has not led into a running session gives no seed.
    if (!Game() || !Game()->IsEnabled()) continue;
    const Bytes save = WriteBinary(OpenRecords(Serializer::ToNode(Game()->GetGameSave()->SaveGame(*Game()))));
    Files::WriteAtomic(folder / scene, AsText(save).substr(headerSize));
  }
}

/// A slot's picture, which the load screen reads beside its save.
void ReadPicture(ByteView input) {
  try {
    SaveUtility::ReadThumbnail(input);
  } catch (const std::runtime_error&) {
  } catch (const std::invalid_argument&) {
  }
}

/// The input is a save behind its checksums. It is read, and its records are handed to the session's real parts.
void Read(ByteView input) {
  // Sealing here gives changed bytes matching checksums, so they reach the parsers behind them.
  const Node record = SealRecords(ParseBinary(SealBinary(input)));
  Serializer::ToBinary(Serializer::FromNode<GameSave>(record, Reader::Form::Binary));

  const Node* parts = record.Find("_partsData");
  const auto records =
      Serializer::FromNode<OrderedMap<std::string, Bytes>>(parts ? *parts : Node(), Reader::Form::Binary);
  for (const auto part : Game()->GetParts<ISavable>()) {
    // A part without a record is loaded too, with the fallback of ValueOr.
    part->LoadData(records.ValueOr(part->Guid())).Result();
    WriteBinary(part->GetDataObject());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  static Immortal<Driver> driver;
  if (const char* corpus = std::getenv("LANTERNKEEP_CORPUS")) WriteSeeds(*driver, corpus);
  // Comes after the seeds, which leave the game in another scene.
  driver->Start("launcher");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // Handles its own exceptions, so bytes refused as a picture are still tried as a save.
  ReadPicture({data, size});
  try {
    Read({data, size});
  } catch (const DataError&) {
  } catch (const EmptyReferenceError&) {
  }
  return 0;
}

}  // namespace lk
