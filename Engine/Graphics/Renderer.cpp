/*
 * Paints a DrawList through SDL's renderer, to the window in Present or into a Bitmap in Capture.
 * Both go through Paint, which flips the vertices to SDL's top-left origin and submits the batches
 * in order. Uploaded keeps a driver texture for each pair of texture and level in `_uploads` and
 * refreshes it when the source's revision changes. `_frame` counts paints, captures included, and
 * tells how long an upload has gone unused.
 */
#include "Engine/Graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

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

// The result is source + destination * (1 - source alpha), so a source alpha of 0 purely adds
// light. The destination's alpha is kept, and the opaque clear in Paint stays opaque.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Rounds the edges and not the size, so areas that share an edge meet on the same pixel. On a
// screen 100 high, y from 20 to 50 becomes top 50 and height 30.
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
  // SDL uses this mode for geometry without a texture; textures carry their own, set in
  // CreateTexture.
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
  // Comes before the result is checked, so that a failed read does not leave later frames going to
  // the off-screen texture.
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  if (result != 0) Fail("Cannot capture the screen");
  return picture;
}

void Renderer::Paint(const DrawList& list, int screenHeight) {
  // Must run before Uploaded, which stamps entries with the new `_frame`.
  DropUnusedUploads();
  _flipped.assign(list.Vertices().begin(), list.Vertices().end());
  for (Vertex& vertex : _flipped) vertex.Position.y = static_cast<float>(screenHeight) - vertex.Position.y;

  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(_renderer.get());
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.Source ? Uploaded(batch) : nullptr;
    const SDL_Rect clip = FromTopLeft(batch.Clip, screenHeight);
    // A null texture means plain colour to SDL, so a batch whose picture failed to load has to be
    // skipped or it would show as a tinted block.
    if ((batch.Source && !texture) || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    const Vertex& first = _flipped[batch.FirstVertex];
    // SDL reads position, tint and texture coordinate straight out of the Vertex array, one Vertex
    // apart. Pixel must therefore keep the layout of SDL_Color, and Vec2 two adjacent floats.
    // Without indices, each three vertices form a triangle.
    SDL_RenderGeometryRaw(_renderer.get(), texture, &first.Position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof(Vertex), &first.Uv.x, sizeof(Vertex),
                          batch.VertexCount, nullptr, 0, 0);
  }
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

SDL_Texture* Renderer::Uploaded(const DrawList::Batch& batch) {
  // A new entry has no handle and revision -1, which sends it on to a full upload.
  Upload& upload = _uploads[{batch.Source.get(), batch.Level}];
  upload.LastFrame = _frame;
  const Texture& source = *batch.Source;
  if (upload.Revision == source.Revision()) return upload.Handle.get();

  upload.Source = batch.Source;
  // The new revision is stored before loading, so a picture that fails is logged once and not
  // tried again until it changes or its entry is dropped.
  const int uploaded = std::exchange(upload.Revision, source.Revision());
  try {
    // Single changes can be applied only to an existing level 0 texture; smaller levels are loaded
    // again as a whole.
    const auto changes = upload.Handle && batch.Level == 0 ? source.ChangesSince(uploaded) : std::nullopt;
    if (changes) {
      UploadChanges(upload.Handle.get(), source.Pixels(), *changes);
    } else {
      // A picture in memory goes up as it is; only a file or a smaller level needs a copy made.
      Bitmap loaded;
      const bool isInMemory = batch.Level == 0 && !source.Pixels().IsEmpty();
      if (!isInMemory) loaded = source.Load(batch.Level);
      const Bitmap& pixels = isInMemory ? source.Pixels() : loaded;
      if (!upload.Handle) upload.Handle = CreateTexture(SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
      UploadArea(upload.Handle.get(), pixels, {0, 0, pixels.Width(), pixels.Height()});
    }
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  return upload.Handle.get();
}

void Renderer::UploadChanges(SDL_Texture* texture, const Bitmap& pixels, std::span<const Texture::Change> changes) {
  // Glyphs are packed side by side along a row, and one area that holds a row's new ones goes up faster.
  std::optional<Texture::Area> pending;
  for (const Texture::Change& change : changes) {
    const Texture::Area& area = change.Changed;
    // Areas at left 0, width 8 and left 8, width 6 in the same row become one of width 14, as high
    // as the taller. Areas that leave a gap or overlap go up separately.
    if (pending && pending->Top == area.Top && pending->Left + pending->Width == area.Left) {
      pending->Width += area.Width;
      pending->Height = std::max(pending->Height, area.Height);
      continue;
    }
    if (pending) UploadArea(texture, pixels, *pending);
    pending = area;
  }
  // The loop sends an area only when the next one does not join it, so the last is still waiting
  // here.
  if (pending) UploadArea(texture, pixels, *pending);
}

void Renderer::UploadArea(SDL_Texture* texture, const Bitmap& pixels, Texture::Area area) {
  const int left = std::clamp(area.Left, 0, pixels.Width());
  const int top = std::clamp(area.Top, 0, pixels.Height());
  // Using `left` as the lower limit keeps the width from going negative. In a picture 256 wide,
  // left 250 and width 10 leave 6 columns.
  const int right = std::clamp(area.Left + area.Width, left, pixels.Width());
  const int bottom = std::clamp(area.Top + area.Height, top, pixels.Height());
  if (right == left || bottom == top) return;
  const SDL_Rect rect{left, top, right - left, bottom - top};
  // The pitch is a whole row of the picture, because the source pointer starts inside the full
  // bitmap.
  SDL_UpdateTexture(texture, &rect, &pixels.At(left, top), pixels.Width() * static_cast<int>(sizeof(Pixel)));
  _uploadedBytes += static_cast<size_t>(rect.w) * rect.h * sizeof(Pixel);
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
  // The map's key is a bare address that a later texture may get again. Removing expired entries
  // before any lookup keeps such a texture from finding the old upload.
  std::erase_if(_uploads, [this](const auto& entry) {
    // An upload last used in frame 100 goes in frame 1001, when the difference is 901.
    return entry.second.Source.expired() || _frame - entry.second.LastFrame > kFramesToKeep;
  });
}

}  // namespace lk
