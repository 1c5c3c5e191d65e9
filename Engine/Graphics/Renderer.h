#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace lk {

/// Paints draw lists with the graphics driver, and owns the driver's copies of their textures. It must be destroyed
/// before its window.
class Renderer {
 public:
  /// Throws when the window cannot be drawn to.
  explicit Renderer(SDL_Window* window);

  void SetVerticalSync(bool enabled);
  void Present(const DrawList& list, int screenHeight);
  /// Paints off screen, whatever the size of the window.
  Bitmap Capture(const DrawList& list, int width, int height);
  /// How many bytes of pixels have gone to the graphics driver so far.
  size_t UploadedBytes() const { return _uploadedBytes; }

 private:
  struct Release {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };
  using TextureHandle = std::unique_ptr<SDL_Texture, Release>;

  struct Upload {
    std::weak_ptr<const Texture> Source;
    /// Empty when the picture could not be loaded.
    TextureHandle Handle;
    int Revision = -1;
    int LastFrame = 0;
  };

  void Paint(const DrawList& list, int screenHeight);
  SDL_Texture* Uploaded(const DrawList::Batch& batch);
  void UploadChanges(SDL_Texture* texture, const Bitmap& pixels, std::span<const Texture::Change> changes);
  /// Clipped to the picture.
  void UploadArea(SDL_Texture* texture, const Bitmap& pixels, Texture::Area area);
  TextureHandle CreateTexture(int access, int width, int height);
  void DropUnusedUploads();

  std::unique_ptr<SDL_Renderer, Release> _renderer;
  std::map<std::pair<const Texture*, int>, Upload> _uploads;
  std::vector<Vertex> _flipped;
  int _frame = 0;
  size_t _uploadedBytes = 0;
};

}  // namespace lk
