/*
 * Writes the drawn screen to a PNG file, at full size on a key press or scaled down as a
 * thumbnail. Both go through Write, a task that no caller here awaits; a failed screenshot leaves
 * it as an exception, while a failed thumbnail becomes a warning and a report.
 */
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/Helpers/TextureExt.h"

namespace lk {

void CaptureScreenPart::Capture() { Write(Paths::ReadOnlyData().parent_path() / "screen.png", false).Forget(); }

void CaptureScreenPart::OnFrame(float /*delta*/) {
  if (!IsEnabled() || !InputCoreShortcuts::IsPressedThisFrame(_captureKey, Origin())) return;
  InputCoreShortcuts::Use(_captureKey, Origin());
  Capture();
}

Task<> CaptureScreenPart::Write(std::filesystem::path path, bool isThumbnail) {
  co_await EndOfFrame(DestroyToken());
  Bitmap screen = Application::Current().CaptureScreen();
  if (isThumbnail) {
    // Integer division can reach 0, so each side is held at 1 or more: a width of 3 with a factor
    // of 4 gives 1.
    TextureExt::Scale(screen, std::max(screen.Width() / _scaleFactor, 1), std::max(screen.Height() / _scaleFactor, 1));
  }
  try {
    Files::WriteAtomic(path, AsText(screen.ToPng()));
  } catch (const FileError& error) {
    if (!isThumbnail) throw;
    // The save itself is made, and the player must not take this for the save's failure.
    Log::Warning(Format("The save is made, without its picture: {}", error.what()));
    DataFolder::ReportTrouble(error, DataFolder::TroubleKind::Picture);
  }
}

void CaptureScreenPart::Describe(Fields& fields) {
  fields("_scaleFactor", _scaleFactor);
  fields("_captureKey", _captureKey);
  // Write divides by this factor, so it must not be 0.
  fields.Require(_scaleFactor > 0, "_scaleFactor must be at least 1");
}

}  // namespace lk
