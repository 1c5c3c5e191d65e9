#pragma once

#include <filesystem>

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class InputItem;
class MainCore;

/// Takes the thumbnails of saves, and a full-size screenshot on a key. A failed write goes to the log.
class CaptureScreenPart final : public AMonoPart<MainCore> {
 public:
  /// Empty while there is no application root.
  static Ref<CaptureScreenPart> Inst() { return _inst; }

  /// Writes a small square picture of the screen once the current frame has been drawn.
  void Capture(std::filesystem::path path) { Write(std::move(path), true).Forget(); }
  /// Writes "screen.png" beside the executable.
  void Capture();

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { _inst = this; }
  void OnFrame(float delta) override;

  Task<> Write(std::filesystem::path path, bool isThumbnail);

  static inline Ref<CaptureScreenPart> _inst;

  int _scaleFactor = 1;
  Asset<InputItem> _captureKey;
};

}  // namespace lk
