#include "Engine/Text/FallbackFonts.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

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
  Font* For(char32_t codePoint) {
    if (const auto found = _byCodePoint.find(codePoint); found != _byCodePoint.end()) return found->second;
    Font* font = AmongOpen(codePoint);
    if (!font) font = Search(codePoint);
    _byCodePoint.emplace(codePoint, font);
    return font;
  }

 private:
  /// A face that is already open saves asking the system, which is slow, for each letter of a script.
  Font* AmongOpen(char32_t codePoint) const {
    for (const std::shared_ptr<Font>& font : _open) {
      if (font->IsColor() == WantsColor(codePoint) && font->Has(codePoint)) return font.get();
    }
    return nullptr;
  }

  Font* Search(char32_t codePoint) {
    FcConfig* config = Config();
    if (!config) return nullptr;
    const std::unique_ptr<FcPattern, DestroyPattern> pattern(FcPatternCreate());
    const std::unique_ptr<FcCharSet, DestroyCharSet> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), codePoint);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddBool(pattern.get(), FC_COLOR, WantsColor(codePoint) ? FcTrue : FcFalse);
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
      if ((isColor != FcFalse) == WantsColor(codePoint)) return Open(found);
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

  std::unordered_map<char32_t, Font*> _byCodePoint;
  std::map<FaceFile, Font*> _byFile;
  std::vector<std::shared_ptr<Font>> _open;
};

}  // namespace

Font* FallbackFonts::For(char32_t codePoint) {
  static Registry registry;
  return registry.For(codePoint);
}

}  // namespace lk
