#include "Engine/Text/FallbackFonts.h"

#include <fontconfig/fontconfig.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#endif
#include <unicode/uchar.h>

#include <array>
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

/// How many times the system's faces were sorted.
int sorts = 0;

bool WantsColor(char32_t codePoint) {
  return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI_PRESENTATION) != 0;
}

/// Where a face is found: its file and its place in a collection.
using FaceFile = std::pair<std::string, int>;

using FontSetHandle = std::unique_ptr<FcFontSet, DestroyFontSet>;

struct Face {
  /// Owned by the set that the face was sorted into.
  const FcCharSet* characters;
  FaceFile file;
  bool isColor;
};

/// The places of faces in their SortedFaces, in the same order.
using Faces = std::vector<uint16_t>;

/// The system's faces in its order, and for each page of 256 code points the faces that have any of them.
struct SortedFaces {
  FontSetHandle set;
  std::vector<Face> faces;
  std::unordered_map<uint32_t, Faces> byPage;
};

uint32_t PageOf(char32_t codePoint) { return static_cast<uint32_t>(codePoint) >> 8; }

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
    const SortedFaces* sorted = Sorted(color);
    if (!sorted) return nullptr;
    const auto page = sorted->byPage.find(PageOf(codePoint));
    if (page == sorted->byPage.end()) return nullptr;
    // The first that has it and is in colour when it should be, or else the first that has it at all.
    const Face* best = nullptr;
    for (const uint16_t index : page->second) {
      const Face& face = sorted->faces[index];
      if (!FcCharSetHasChar(face.characters, codePoint)) continue;
      if (face.isColor == color) return Open(face.file);
      if (!best) best = &face;
    }
    return best ? Open(best->file) : nullptr;
  }

  /// The system's faces in the order that it prefers them, sorted once for each wish for colour. Among the faces that
  /// have a code point the order is the one that a sort for that code point alone gives, and which of them has it is a
  /// look at the characters of the few faces with any of its page, where a sort takes half a millisecond.
  const SortedFaces* Sorted(bool color) {
    std::optional<SortedFaces>& sorted = _sorted[color ? 1 : 0];
    if (sorted) return &*sorted;
    FcConfig* config = Config();
    if (!config) return nullptr;
    const std::unique_ptr<FcPattern, DestroyPattern> pattern(FcPatternCreate());
    FcPatternAddBool(pattern.get(), FC_COLOR, color ? FcTrue : FcFalse);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    ++sorts;
    sorted.emplace(SortedFaces{FontSetHandle(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result)), {}, {}});
    const FcFontSet* fonts = sorted->set.get();
    for (int index = 0; fonts && index < fonts->nfont && index <= UINT16_MAX; ++index) {
      FcPattern* each = fonts->fonts[index];
      FcCharSet* characters = nullptr;
      FcChar8* file = nullptr;
      int face = 0;
      FcBool isColor = FcFalse;
      if (FcPatternGetCharSet(each, FC_CHARSET, 0, &characters) != FcResultMatch ||
          FcPatternGetString(each, FC_FILE, 0, &file) != FcResultMatch) {
        continue;
      }
      FcPatternGetInteger(each, FC_INDEX, 0, &face);
      FcPatternGetBool(each, FC_COLOR, 0, &isColor);
      const auto at = static_cast<uint16_t>(sorted->faces.size());
      sorted->faces.push_back({characters, {reinterpret_cast<const char*>(file), face}, isColor != FcFalse});
      std::array<FcChar32, FC_CHARSET_MAP_SIZE> map{};
      FcChar32 next = 0;
      for (FcChar32 first = FcCharSetFirstPage(characters, map.data(), &next); first != FC_CHARSET_DONE;
           first = FcCharSetNextPage(characters, map.data(), &next)) {
        sorted->byPage[PageOf(first)].push_back(at);
      }
    }
    return &*sorted;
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
    static FcConfig* const config = LoadConfig();
    return config;
  }

  /// The system's configuration loses two blocks while it reads its files, once. A leak check in the tests leaves out
  /// this call alone, so that it still names every pattern or set of ours that is never freed.
  static FcConfig* LoadConfig() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
    const __lsan::ScopedDisabler notChecked;
#endif
#endif
    return FcInitLoadConfigAndFonts();
  }

  /// Without colour, then with it.
  std::array<std::optional<SortedFaces>, 2> _sorted;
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

int FallbackFonts::Sorts() { return sorts; }

Font* FallbackFonts::ColorFor(char32_t codePoint) {
  Font* font = Shared().For(codePoint, true);
  return font && font->IsColor() ? font : nullptr;
}

}  // namespace lk
