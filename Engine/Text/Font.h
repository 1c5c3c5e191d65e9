#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Text/TextStyle.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace lk {

class Font;

/// A glyph as the shaper placed it. Distances are in ems.
struct ShapedGlyph {
  Font* Face = nullptr;
  uint32_t Id = 0;
  /// The index of the first code point that it shows.
  int Character = 0;
  float Advance = 0;
  float OffsetX = 0;
  float OffsetY = 0;
};

/// A stretch of text that one face shapes in one direction and one script, and what the shaper took it for.
struct ShapingRun {
  int Begin = 0;
  int End = 0;
  bool RightToLeft = false;
  /// The four letters of its script's ISO 15924 code, such as "Arab", as one big-endian number; 0 lets the shaper
  /// guess from the text.
  uint32_t Script = 0;
  /// Filled in by Shape: the script and the language that the shaper used, 0 or empty for none.
  uint32_t ShapedScript = 0;
  std::string_view ShapedLanguage;
};

/// A glyph's coverage, top row first, or for a colour glyph its picture. Valid until its font rasterises another.
struct GlyphImage {
  std::span<const uint8_t> Coverage;
  /// Set in place of the coverage for a colour glyph.
  const Bitmap* Colors = nullptr;
  int Pitch = 0;
  int Width = 0;
  int Height = 0;
  /// From the pen to the image's top left corner, with y up.
  int Left = 0;
  int Top = 0;
};

/// One face of one of the game's two typefaces, which the catalog opens on first use and owns, or a face of the
/// system's that shows what those lack (FallbackFonts).
class Font final : public DataAsset {
 public:
  /// Throws when the font's file is missing from the data folder.
  static Font& Get(Typeface typeface, bool bold, bool italic);

  /// `faceIndex` picks a face in a collection. Throws when the file cannot be read.
  explicit Font(const std::filesystem::path& file, int faceIndex = 0);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// In ems from the baseline; the descender is negative.
  float Ascender() const;
  float Descender() const;
  bool Has(char32_t codePoint) const;
  /// Whether its glyphs are pictures in colour, as emoji are, which are drawn as they are rather than tinted.
  bool IsColor() const { return _isColor; }
  /// The game's language as a BCP 47 code such as "ru", which picks a script's local letter forms. Until it is set, the
  /// system's. Every text is shaped again after a change.
  static void SetLanguage(std::string_view code);
  /// Changes with each new language, so that a shaped text can tell that it is out of date.
  static int LanguageRevision();

  /// Appends the glyphs of the run, kerned, in the order they show from left to right. A run that reads right to left
  /// is shaped that way, so its glyphs come last character first. `boundaries` are the text's (TextBoundaries::Find):
  /// a cluster shows no more than its first TextBoundaries::kLongestCluster code points.
  void Shape(std::u32string_view text, std::span<const uint8_t> boundaries, ShapingRun& run,
             std::vector<ShapedGlyph>& glyphs);
  /// `shift` moves the outline right by that part of a pixel. A colour glyph is scaled from the nearest picture.
  GlyphImage Rasterize(uint32_t glyph, float pixelSize, float shift);

 private:
  GlyphImage RasterizeColors(uint32_t glyph, float pixelSize);

  FT_LibraryRec_* _library = nullptr;
  FT_FaceRec_* _face = nullptr;
  hb_font_t* _shaper = nullptr;
  hb_buffer_t* _buffer = nullptr;
  float _unitsPerEm = 1;
  bool _isColor = false;
  Bitmap _colors;
};

}  // namespace lk
