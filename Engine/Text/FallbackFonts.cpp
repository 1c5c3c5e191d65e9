#include "Engine/Text/FallbackFonts.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Text/Font.h"

namespace lk {
namespace {

struct DestroyPattern {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct DestroyFontSet {
  void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
struct DestroyCharSet {
  void operator()(FcCharSet* characters) const { FcCharSetDestroy(characters); }
};

bool WantsColor(char32_t codePoint) {
  return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI_PRESENTATION) != 0;
}

/// Where a face is found: its file and its place in a collection.
using FaceFile = std::pair<std::string, int>;

/// What a face was asked for besides a code point.
struct Wish {
  bool color = false;
  bool bold = false;
  bool italic = false;

  /// One bit of eight.
  uint8_t Bit() const { return static_cast<uint8_t>(1U << ((color ? 4 : 0) | (bold ? 2 : 0) | (italic ? 1 : 0))); }
};

class Registry {
 public:
  /// With `color` a colour face comes first, and any other that has the code point after it.
  Font* For(char32_t codePoint, Wish wish) {
    const uint32_t key = static_cast<uint32_t>(codePoint) << 8 | wish.Bit();
    if (const auto found = _byCodePoint.find(key); found != _byCodePoint.end()) return found->second;
    Font* font = AmongFound(codePoint, wish);
    if (!font) font = Search(codePoint, wish);
    _byCodePoint.emplace(key, font);
    if (font) _wishes[font] |= wish.Bit();
    return font;
  }

 private:
  /// A face that was found for the same wish saves asking the system, which is slow, for each letter of a script.
  Font* AmongFound(char32_t codePoint, Wish wish) const {
    for (const std::shared_ptr<Font>& font : _open) {
      const auto wishes = _wishes.find(font.get());
      if (wishes != _wishes.end() && (wishes->second & wish.Bit()) != 0 && font->IsColor() == wish.color &&
          font->Has(codePoint)) {
        return font.get();
      }
    }
    return nullptr;
  }

  Font* Search(char32_t codePoint, Wish wish) {
    const bool color = wish.color;
    FcConfig* config = Config();
    if (!config) return nullptr;
    const std::unique_ptr<FcPattern, DestroyPattern> pattern(FcPatternCreate());
    const std::unique_ptr<FcCharSet, DestroyCharSet> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), codePoint);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddBool(pattern.get(), FC_COLOR, color ? FcTrue : FcFalse);
    if (wish.bold) FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    if (wish.italic) FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, DestroyFontSet> fonts(
        FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return nullptr;

    // The first that has it and is in colour when it should be, or else the first that has it at all.
    std::optional<FaceFile> best;
    for (int index = 0; index < fonts->nfont; ++index) {
      FcPattern* each = fonts->fonts[index];
      FcCharSet* has = nullptr;
      FcChar8* file = nullptr;
      int face = 0;
      FcBool isColor = FcFalse;
      if (FcPatternGetCharSet(each, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codePoint) ||
          FcPatternGetString(each, FC_FILE, 0, &file) != FcResultMatch) {
        continue;
      }
      FcPatternGetInteger(each, FC_INDEX, 0, &face);
      FcPatternGetBool(each, FC_COLOR, 0, &isColor);
      const FaceFile found{reinterpret_cast<const char*>(file), face};
      if ((isColor != FcFalse) == color) return Open(found);
      if (!best) best = found;
    }
    return best ? Open(*best) : nullptr;
  }

  Font* Open(const FaceFile& file) {
    if (const auto found = _byFile.find(file); found != _byFile.end()) return found->second;
    Font* font = nullptr;
    try {
      font = _open.emplace_back(std::make_shared<Font>(file.first, file.second)).get();
    } catch (const std::exception& error) {
      Log::Warning(error.what());
    }
    _byFile.emplace(file, font);
    return font;
  }

  static FcConfig* Config() {
    static FcConfig* const config = FcInitLoadConfigAndFonts();
    return config;
  }

  /// By the code point and whether colour was asked for.
  std::unordered_map<uint32_t, Font*> _byCodePoint;
  std::map<FaceFile, Font*> _byFile;
  /// For each face, the wishes that it was found for, as bits.
  std::unordered_map<const Font*, uint8_t> _wishes;
  std::vector<std::shared_ptr<Font>> _open;
};

Registry& Shared() {
  static Registry registry;
  return registry;
}

}  // namespace

Font* FallbackFonts::For(char32_t codePoint, bool bold, bool italic) {
  return Shared().For(codePoint, {.color = WantsColor(codePoint), .bold = bold, .italic = italic});
}

Font* FallbackFonts::ColorFor(char32_t codePoint) {
  Font* font = Shared().For(codePoint, {.color = true});
  return font && font->IsColor() ? font : nullptr;
}

}  // namespace lk
