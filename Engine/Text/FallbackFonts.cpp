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

class Registry {
 public:
  /// With `color` a colour face comes first, and any other that has the code point after it.
  Font* For(char32_t codePoint, bool color) {
    const uint32_t key = static_cast<uint32_t>(codePoint) << 1 | (color ? 1 : 0);
    if (const auto found = _byCodePoint.find(key); found != _byCodePoint.end()) return found->second;
    Font* font = AmongOpen(codePoint, color);
    if (!font) font = Search(codePoint, color);
    _byCodePoint.emplace(key, font);
    return font;
  }

 private:
  /// A face that is already open saves asking the system, which is slow, for each letter of a script.
  Font* AmongOpen(char32_t codePoint, bool color) const {
    for (const std::shared_ptr<Font>& font : _open) {
      if (font->IsColor() == color && font->Has(codePoint)) return font.get();
    }
    return nullptr;
  }

  Font* Search(char32_t codePoint, bool color) {
    FcConfig* config = Config();
    if (!config) return nullptr;
    const std::unique_ptr<FcPattern, DestroyPattern> pattern(FcPatternCreate());
    const std::unique_ptr<FcCharSet, DestroyCharSet> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), codePoint);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddBool(pattern.get(), FC_COLOR, color ? FcTrue : FcFalse);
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
  std::vector<std::shared_ptr<Font>> _open;
};

Registry& Shared() {
  static Registry registry;
  return registry;
}

}  // namespace

Font* FallbackFonts::For(char32_t codePoint) { return Shared().For(codePoint, WantsColor(codePoint)); }

Font* FallbackFonts::ColorFor(char32_t codePoint) {
  Font* font = Shared().For(codePoint, true);
  return font && font->IsColor() ? font : nullptr;
}

}  // namespace lk
