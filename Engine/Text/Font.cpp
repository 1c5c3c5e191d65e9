/*
 * Opens one font file with two libraries: HarfBuzz turns runs of code points into placed glyphs,
 * and FreeType turns one glyph at a time into pixels. The two halves meet in the glyph number,
 * which means something only to the font that gave it. A font reuses one shaping buffer, one
 * FreeType face and one colour picture, so a call overwrites what the last one of its kind left,
 * and nothing here locks them. The language is shared by all fonts.
 */
#include "Engine/Text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Engine/Text/TextBoundaries.h"

namespace lk {
namespace {

/// Without ligatures every letter has a glyph, and so a box and a colour, of its own.
constexpr std::array kFeatures{
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    hb_feature_t{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

// FreeType takes sizes and offsets in 64ths of a pixel: 12.5 pixels become 800.
constexpr float kFixedPointOne = 64;

struct Language {
  hb_language_t code = HB_LANGUAGE_INVALID;
  int revision = 0;
};

Language& CurrentLanguage() {
  static Language language;
  return language;
}

std::shared_ptr<DataAsset> LoadFont(const std::filesystem::path& file) { return std::make_shared<Font>(file); }

const Catalog::FileLoader kOpenType(".otf", &LoadFont);
const Catalog::FileLoader kTrueType(".ttf", &LoadFont);

/// The smallest of the face's pictures at least as large as asked for, or else the largest.
int NearestStrike(FT_Face face, float pixelSize) {
  // The strike's size is in 64ths of a pixel too.
  const auto size = [face](int strike) { return static_cast<float>(face->available_sizes[strike].y_ppem) / 64; };
  int nearest = 0;
  for (int strike = 1; strike < face->num_fixed_sizes; ++strike) {
    const bool isLarger = size(strike) > size(nearest);
    // While the best is too small any larger one beats it; after that only one that is no larger
    // and still reaches the size does. With strikes of 20, 40, 109 and 64 and 50 asked for, it
    // goes from 20 to 40 to 109 and ends at 64.
    if (size(nearest) < pixelSize ? isLarger : !isLarger && size(strike) >= pixelSize) nearest = strike;
  }
  return nearest;
}

}  // namespace

Font& Font::Get(Typeface typeface, bool bold, bool italic) {
  static const std::array kFaces{Asset<Font>("font.body"),         Asset<Font>("font.body.bold"),
                                 Asset<Font>("font.body.italic"),  Asset<Font>("font.body.bold_italic"),
                                 Asset<Font>("font.title"),        Asset<Font>("font.title.bold"),
                                 Asset<Font>("font.title.italic"), Asset<Font>("font.title.bold_italic")};
  // The sum must match the order of the list: bold italic title is 4 + 2 + 1 = 7, the last.
  return *kFaces[(typeface == Typeface::Title ? 4 : 0) + (italic ? 2 : 0) + (bold ? 1 : 0)];
}

Font::Font(const std::filesystem::path& file, int faceIndex) {
  if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), faceIndex, &_face) != 0) {
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(_library);
    throw std::runtime_error(Format("Cannot read the font {0}", file.string()));
  }
  // Emoji come as pictures of a few fixed sizes, in colour.
  _isColor = FT_HAS_COLOR(_face) && !FT_IS_SCALABLE(_face) && _face->num_fixed_sizes > 0;
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  // FreeType gives no units per em for a face of pictures only; HarfBuzz reads them from the font's header.
  _unitsPerEm = static_cast<float>(std::max(hb_face_get_upem(face), 1U));
  // No scale is set, so HarfBuzz keeps to the font's own units, and Shape can divide by
  // _unitsPerEm.
  _shaper = hb_font_create(face);
  _buffer = hb_buffer_create();
  // The shaper holds a reference to the face, and the face one to the blob, so both live on until
  // the shaper is destroyed.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Font::~Font() {
  hb_buffer_destroy(_buffer);
  hb_font_destroy(_shaper);
  // Closes _face as well, which belongs to the library.
  FT_Done_FreeType(_library);
}

float Font::Ascender() const { return static_cast<float>(_face->ascender) / _unitsPerEm; }

float Font::Descender() const { return static_cast<float>(_face->descender) / _unitsPerEm; }

bool Font::Has(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_shaper, codePoint, &glyph) != 0;
}

void Font::SetLanguage(std::string_view code) {
  Language& language = CurrentLanguage();
  const hb_language_t chosen =
      code.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(code.data(), static_cast<int>(code.size()));
  // HarfBuzz gives equal codes the same pointer, so this comparison is enough. Setting the same
  // language again leaves the revision alone and spares every text a new shaping.
  if (chosen == language.code) return;
  language.code = chosen;
  ++language.revision;
}

int Font::LanguageRevision() { return CurrentLanguage().revision; }

void Font::Shape(std::u32string_view text, std::span<const uint8_t> boundaries, ShapingRun& run,
                 std::vector<ShapedGlyph>& glyphs) {
  // Also resets direction, script and language, so that nothing of the previous run is left for
  // the guess below to keep.
  hb_buffer_clear_contents(_buffer);
  // The text before and after the run is its context, which adding nothing from a place sets.
  const auto* codePoints = reinterpret_cast<const uint32_t*>(text.data());
  const int length = static_cast<int>(text.size());
  // HarfBuzz takes the text before a run only while the buffer is empty, so this comes ahead of
  // the loop. It lets an Arabic letter at the edge of a run keep its joined form.
  hb_buffer_add_utf32(_buffer, codePoints, length, static_cast<unsigned>(run.Begin), 0);
  size_t inCluster = 0;
  for (int index = run.Begin; index < run.End; ++index) {
    // Code points past the limit are left out of the buffer, but index still counts them, so later
    // glyphs point at the right characters of the whole text.
    inCluster = (boundaries[index] & TextBoundaries::kClusterStart) != 0 ? 1 : inCluster + 1;
    if (inCluster <= TextBoundaries::kLongestCluster) hb_buffer_add(_buffer, codePoints[index], index);
  }
  // Adding a code point clears the context after it, so this has to follow the loop.
  hb_buffer_add_utf32(_buffer, codePoints, length, static_cast<unsigned>(run.End), 0);
  hb_buffer_set_direction(_buffer, run.RightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  if (run.Script != 0) hb_buffer_set_script(_buffer, hb_script_from_iso15924_tag(run.Script));
  hb_buffer_set_language(_buffer, CurrentLanguage().code);
  // Fills in only what is still unset.
  hb_buffer_guess_segment_properties(_buffer);
  hb_shape(_shaper, _buffer, kFeatures.data(), kFeatures.size());
  hb_segment_properties_t shaped;
  hb_buffer_get_segment_properties(_buffer, &shaped);
  run.ShapedScript = shaped.script == HB_SCRIPT_INVALID ? 0 : hb_script_to_iso15924_tag(shaped.script);
  // HarfBuzz keeps language strings until the process ends, so the view outlives the buffer's next
  // use.
  run.ShapedLanguage = shaped.language ? hb_language_to_string(shaped.language) : "";

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
  const auto ems = [this](int units) { return static_cast<float>(units) / _unitsPerEm; };
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph number, and cluster the index that was given to
    // hb_buffer_add.
    glyphs.push_back({this, infos[i].codepoint, static_cast<int>(infos[i].cluster), ems(places[i].x_advance),
                      ems(places[i].x_offset), ems(places[i].y_offset)});
  }
}

GlyphImage Font::Rasterize(uint32_t glyph, float pixelSize, float shift) {
  // A colour glyph takes no shift.
  if (_isColor) return RasterizeColors(glyph, pixelSize);
  // A shift of a third of a pixel becomes 21 of 64 units.
  FT_Vector offset{static_cast<FT_Pos>(shift * kFixedPointOne), 0};
  FT_Set_Transform(_face, nullptr, &offset);
  // With the resolution left at 0 FreeType assumes 72 dpi, where a point is a pixel. Light hinting
  // snaps only vertically, which leaves the horizontal shift intact. A failure gives an empty
  // image.
  if (FT_Set_Char_Size(_face, 0, static_cast<FT_F26Dot6>(pixelSize * kFixedPointOne), 0, 0) != 0 ||
      FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = _face->glyph->bitmap;
  // The span covers whole rows of pitch bytes, of which only the first width are pixels. It points
  // into FreeType's glyph slot, which the next load overwrites.
  return {{bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows},
          nullptr,
          bitmap.pitch,
          static_cast<int>(bitmap.width),
          static_cast<int>(bitmap.rows),
          _face->glyph->bitmap_left,
          _face->glyph->bitmap_top};
}

GlyphImage Font::RasterizeColors(uint32_t glyph, float pixelSize) {
  FT_Set_Transform(_face, nullptr, nullptr);
  if (FT_Select_Size(_face, NearestStrike(_face, pixelSize)) != 0 ||
      FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = _face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};

  // Here y_ppem is in whole pixels, unlike that of the strikes. A strike of 109 asked for at 27.25
  // gives 0.25, so a picture 136 wide comes out 34 wide.
  const float scale = pixelSize / (static_cast<float>(_face->size->metrics.y_ppem));
  // The lower bound keeps a tiny picture from rounding to no pixels at all.
  const int width =
      std::clamp(static_cast<int>(std::lround(static_cast<float>(bitmap.width) * scale)), 1, Bitmap::kMaxSide);
  const int height =
      std::clamp(static_cast<int>(std::lround(static_cast<float>(bitmap.rows) * scale)), 1, Bitmap::kMaxSide);
  Bitmap picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < picture.Height(); ++y) {
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < picture.Width(); ++x) {
      // FreeType's colours are already multiplied by alpha, as ours are.
      picture.At(x, y) = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
    }
  }
  // Kept in the font because the returned image only points to it.
  _colors = picture.Rescaled(width, height);
  return {{},
          &_colors,
          0,
          width,
          height,
          static_cast<int>(std::lround(static_cast<float>(_face->glyph->bitmap_left) * scale)),
          static_cast<int>(std::lround(static_cast<float>(_face->glyph->bitmap_top) * scale))};
}

}  // namespace lk
