#include "Engine/Graphics/Renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Graphics/Texture.h"

namespace lk {
namespace {

/// A picture that has not been shown for this many drawn frames gives its memory back.
constexpr int kFramesToKeep = 900;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(Format("{0}: {1}", what, std::string(SDL_GetError())));
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Rect FromTopLeft(Rect area, int screenHeight) {
  const int left = RoundToInt(area.min.x);
  const int top = RoundToInt(area.max.y);
  return {left, screenHeight - top, RoundToInt(area.max.x) - left, top - RoundToInt(area.min.y)};
}

}  // namespace

void Renderer::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void Renderer::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Window* window)
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
  if (!_renderer) Fail("Cannot start OpenGL");
  SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend());
}

void Renderer::SetVerticalSync(bool enabled) { SDL_RenderSetVSync(_renderer.get(), enabled ? 1 : 0); }

void Renderer::Present(const DrawList& list, int screenHeight) {
  Paint(list, screenHeight);
  SDL_RenderPresent(_renderer.get());
}

Bitmap Renderer::Capture(const DrawList& list, int width, int height) {
  Bitmap picture(width, height);
  const TextureHandle target = CreateTexture(SDL_TEXTUREACCESS_TARGET, width, height);
  if (SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) Fail("Cannot capture the screen");
  Paint(list, height);
  const int result = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0),
                                          width * static_cast<int>(sizeof(Pixel)));
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  if (result != 0) Fail("Cannot capture the screen");
  return picture;
}

void Renderer::Paint(const DrawList& list, int screenHeight) {
  DropUnusedUploads();
  _flipped.assign(list.Vertices().begin(), list.Vertices().end());
  for (Vertex& vertex : _flipped) vertex.Position.y = static_cast<float>(screenHeight) - vertex.Position.y;

  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(_renderer.get());
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.Source ? Uploaded(batch) : nullptr;
    const SDL_Rect clip = FromTopLeft(batch.Clip, screenHeight);
    if ((batch.Source && !texture) || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    const Vertex& first = _flipped[batch.FirstVertex];
    SDL_RenderGeometryRaw(_renderer.get(), texture, &first.Position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof(Vertex), &first.Uv.x, sizeof(Vertex),
                          batch.VertexCount, nullptr, 0, 0);
  }
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

SDL_Texture* Renderer::Uploaded(const DrawList::Batch& batch) {
  Upload& upload = _uploads[{batch.Source.get(), batch.Level}];
  upload.LastFrame = _frame;
  if (upload.Revision == batch.Source->Revision()) return upload.Handle.get();

  // A picture that is drawn into, such as a page of glyphs, gets only its changed rows uploaded.
  const Texture& source = *batch.Source;
  if (upload.Handle && batch.Level == 0 && !source.Pixels().IsEmpty() && upload.Source.lock() == batch.Source) {
    const Texture::Rows rows = source.RowsChangedSince(upload.Revision);
    upload.Revision = source.Revision();
    if (rows.top >= rows.bottom) return upload.Handle.get();
    const SDL_Rect area{0, rows.top, source.Width(), rows.bottom - rows.top};
    SDL_UpdateTexture(upload.Handle.get(), &area, &source.Pixels().At(0, rows.top),
                      source.Width() * static_cast<int>(sizeof(Pixel)));
    return upload.Handle.get();
  }
  upload.Source = batch.Source;
  upload.Revision = batch.Source->Revision();
  try {
    const Bitmap pixels = batch.Source->Load(batch.Level);
    if (!upload.Handle) upload.Handle = CreateTexture(SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
    SDL_UpdateTexture(upload.Handle.get(), nullptr, &pixels.At(0, 0), pixels.Width() * static_cast<int>(sizeof(Pixel)));
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  return upload.Handle.get();
}

Renderer::TextureHandle Renderer::CreateTexture(int access, int width, int height) {
  TextureHandle texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) Fail("Cannot create a texture");
  SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Renderer::DropUnusedUploads() {
  ++_frame;
  std::erase_if(_uploads, [this](const auto& entry) {
    return entry.second.Source.expired() || _frame - entry.second.LastFrame > kFramesToKeep;
  });
}

}  // namespace lk
