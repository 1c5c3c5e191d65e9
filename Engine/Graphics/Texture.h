#pragma once

#include <filesystem>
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

  /// For a texture made from a bitmap: the renderer uploads it again before its next use.
  Bitmap& Edit() { return Edit(0, _height); }
  /// The same, for a change within the rows from `top` up to `bottom`: only they are uploaded again.
  Bitmap& Edit(int top, int bottom);
  int Revision() const { return _revision; }
  struct Rows {
    int top;
    int bottom;
  };
  /// Rows that hold every change made since `revision`: all of them, when that was too long ago.
  Rows RowsChangedSince(int revision) const;
  /// The pixels of a texture made from a bitmap, as they are.
  const Bitmap& Pixels() const { return _pixels; }

 private:
  struct Change {
    int revision;
    Rows rows;
  };

  std::filesystem::path _file;
  Bitmap _pixels;
  int _width;
  int _height;
  int _revision = 0;
  /// The latest changes, oldest first.
  std::vector<Change> _changes;
};

}  // namespace lk
