#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Graphics/Bitmap.h"

namespace lk {

/// Pixels to draw with. The renderer uploads them on first use, so a texture that is never shown costs neither
/// decoding nor a graphics driver. Shared by sprites and by the draw lists that mention it.
class Texture {
 public:
  /// The file is not touched until the texture is drawn.
  Texture(std::filesystem::path pngFile, int width, int height);
  explicit Texture(Bitmap pixels);

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// The pixels, halved in size `level` times. Throws when the file cannot be read.
  Bitmap Load(int level) const;

  /// A rectangle of pixels, from the top left corner.
  struct Area {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
  };
  struct Change {
    int Revision = 0;
    Area Changed;
  };

  /// For a texture made from a bitmap: the renderer uploads it again before its next use.
  Bitmap& Edit();
  /// The same, for a change that stays within `area`: only that part is uploaded again.
  Bitmap& Edit(Area area);
  int Revision() const { return _revision; }
  /// The pixels of a texture made from a bitmap; empty for one read from a file.
  const Bitmap& Pixels() const { return _pixels; }
  /// The areas changed after that revision, oldest first, or nothing when the whole texture must be uploaded again.
  std::optional<std::span<const Change>> ChangesSince(int revision) const;

 private:
  /// Changes on record; a renderer that is further behind uploads the whole texture.
  static constexpr size_t kKeptChanges = 256;

  std::filesystem::path _file;
  Bitmap _pixels;
  int _width;
  int _height;
  int _revision = 0;
  /// The last revision that changed everything, and the last one whose change is no longer on record.
  int _wholeRevision = 0;
  int _forgottenRevision = 0;
  std::vector<Change> _changes;
};

}  // namespace lk
