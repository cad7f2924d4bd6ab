/*
 * Lays out and draws text with FreeType faces, which come from families registered with
 * RegisterFamily or from fontconfig's answer for a name. The public drawing calls first build a
 * face chain with TImpl::Chain, which sets the size and width transform on the shared, cached
 * faces and records the width scale. Glyph advances are then read through the advance cache, which
 * is keyed by that scale, so Chain must run before any advance for the same font. Positions are
 * kept in FreeType's 26.6 fixed point, 64 units to a pixel, and are turned into whole pixels at
 * the end.
 */
#include "platform/lvFontRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace glyphora {

namespace {

// A lenient UTF-8 decoder. Continuation bytes are not checked, and a stray byte from 0x80 to 0xBF
// passes through as its own value. For "é" (C3 A9), cp starts as 0x03 and becomes (0x03 << 6) |
// 0x29 = 0xE9. A sequence cut off at the end of the string gives the bits read so far.
std::vector<uint32_t> Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int extra = 0;
    if (c >= 0xF0) { cp = c & 0x07; extra = 3; }
    else if (c >= 0xE0) { cp = c & 0x0F; extra = 2; }
    else if (c >= 0xC0) { cp = c & 0x1F; extra = 1; }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}

}  // namespace

struct TlvFontRenderer::TImpl {
  FT_Library Library = nullptr;
  // Faces are shared by every family that names the same file, and each face is closed once, in
  // the destructor.
  std::map<std::string, FT_Face> Faces;                     // by file name
  // Each fontconfig lookup builds a whole configuration, so its answer is kept for each pair of
  // family and boldness.
  std::map<std::pair<std::string, bool>, std::string> Found;  // fontconfig's answers
  // For each registered family, its regular files and its bold files.
  std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> Families;
  std::map<std::string, double> WidthScales;  // registered families drawn narrower or wider
  // Glyph advances already measured, by face, pixel size, width scale and character.
  std::map<std::tuple<FT_Face, unsigned, long, uint32_t>, long> Advances;
  // Written by Chain as a 16.16 fixed-point factor (0x10000 is 1.0) and read by Advance as part of
  // its cache key.
  long Scale = 0x10000;  // the width scale of the chain last set up

  long Advance(FT_Face face, uint32_t cp) {
    // The key takes the pixel size and the width scale, because the same face gives other advances
    // after Chain resizes or stretches it.
    const auto key = std::make_tuple(face, static_cast<unsigned>(face->size->metrics.x_ppem), Scale, cp);
    auto it = Advances.find(key);
    if (it != Advances.end()) return it->second;
    // A glyph that fails to load is cached with advance 0, so it adds no width and is not loaded
    // again.
    const long advance = FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0 ? face->glyph->advance.x : 0;
    Advances.emplace(key, advance);
    return advance;
  }

  FT_Face Open(const std::string& family, const std::string& file) {
    auto it = Faces.find(file);
    if (it != Faces.end()) return it->second;
    FT_Face face;
    if (FT_New_Face(Library, file.c_str(), 0, &face) != 0)
      throw ElvImageError("font \"" + family + "\": cannot open " + file);
    Faces[file] = face;
    return face;
  }

  // The faces that draw a family, the first one setting the line's metrics; each
  // character comes from the first of them that has it.
  std::vector<FT_Face> Chain(const TlvFontSpec& font) {
    std::vector<FT_Face> chain;
    auto registered = Families.find(font.Family);
    if (registered != Families.end()) {
      // Bold text falls back to the regular files when the family was registered without bold
      // files.
      const auto& files = font.Bold && !registered->second.second.empty() ? registered->second.second
                                                                          : registered->second.first;
      for (const auto& file : files) chain.push_back(Open(font.Family, file));
    } else {
      auto key = std::make_pair(font.Family, font.Bold);
      auto found = Found.find(key);
      // FindFontFile throws when fontconfig has no file, and in that case nothing is cached.
      if (found == Found.end()) found = Found.emplace(key, FindFontFile(font.Family, font.Bold)).first;
      chain.push_back(Open(font.Family, found->second));
    }
    const auto scale = WidthScales.find(font.Family);
    Scale = scale == WidthScales.end() ? 0x10000 : static_cast<long>(scale->second * 0x10000);
    // Stretches only the horizontal axis: xx is the width scale and yy stays at 1.0.
    FT_Matrix matrix{Scale, 0, 0, 0x10000};
    for (FT_Face face : chain) {
      FT_Set_Transform(face, &matrix, nullptr);
      if (font.Height < 0) {
        // A negative height is the em size in pixels.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(-font.Height));
      } else {
        // Cell height: scale the em so that ascent + descent fits.
        double cell = static_cast<double>(face->ascender - face->descender) / face->units_per_EM;
        // Example: with ascender 900, descender -300 and 1000 units per em, cell is 1.2, so a cell
        // height of 24 gives an em of 20 pixels. The em is never below 1.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1.0, std::round(font.Height / cell))));
      }
    }
    return chain;
  }

  static FT_Face FaceFor(const std::vector<FT_Face>& chain, uint32_t cp) {
    for (FT_Face face : chain)
      if (FT_Get_Char_Index(face, cp) != 0) return face;
    // When no face has the character, the first face draws its own missing glyph.
    return chain.front();
  }
};

TlvFontRenderer::TlvFontRenderer() : Impl(std::make_unique<TImpl>()) {
  if (FT_Init_FreeType(&Impl->Library) != 0) throw ElvImageError("FreeType could not start");
}

TlvFontRenderer::~TlvFontRenderer() {
  // Faces are closed before the library that owns them.
  for (auto& [file, face] : Impl->Faces) FT_Done_Face(face);
  FT_Done_FreeType(Impl->Library);
}

std::string TlvFontRenderer::FindFontFile(const std::string& family, bool bold) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  // FcNameParse reads fontconfig's name syntax, so the family string may carry extra properties.
  // Substitution and matching always yield the nearest installed font, which may be of another
  // family.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  // An empty file name is the only failure case, and the configuration and patterns are freed
  // before the throw.
  if (file.empty()) throw ElvImageError("no font found for \"" + family + "\"");
  return file;
}

std::string TlvFontRenderer::MatchFamily(const std::string& family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string name;
  FcChar8* found = nullptr;
  // Returns the family name of the font fontconfig would use, not the name that was asked for.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch) name = reinterpret_cast<char*>(found);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return name;
}

std::string TlvFontRenderer::FindExactFontFile(const std::string& family, bool bold) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_WEIGHT, nullptr);
  // FcFontList applies no substitution, so only fonts that list this exact family name are
  // returned.
  FcFontSet* set = FcFontList(config, pattern, objects);
  std::string file;
  int bestDistance = 1 << 30;
  const int wanted = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* path = nullptr;
    // A font that reports no weight counts as regular.
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
    const int distance = std::abs(weight - wanted);
    // The strict comparison keeps the first listed font when two weights are equally near.
    if (distance < bestDistance) {
      bestDistance = distance;
      file = reinterpret_cast<char*>(path);
    }
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

std::vector<std::string> TlvFontRenderer::ListFamilies() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternCreate();
  // Only outline fonts that cover English are listed. Each font gives only its first family name.
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcLangSet* latin = FcLangSetCreate();
  FcLangSetAdd(latin, reinterpret_cast<const FcChar8*>("en"));
  FcPatternAddLangSet(pattern, FC_LANG, latin);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  std::vector<std::string> names;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
      names.emplace_back(reinterpret_cast<char*>(family));
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcLangSetDestroy(latin);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  std::sort(names.begin(), names.end());
  // Many fonts share one family name, one for each style, so sorting and removing duplicates
  // leaves each name once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void TlvFontRenderer::RegisterFamily(const std::string& family, const std::vector<std::string>& regularFiles,
                                     const std::vector<std::string>& boldFiles, double widthScale) {
  // Every file is opened here, so a file that cannot be opened fails at registration instead of at
  // the first drawing. Registering a name again replaces its files and its width scale.
  if (regularFiles.empty()) throw ElvImageError("font \"" + family + "\": no files");
  for (const auto& file : regularFiles) Impl->Open(family, file);
  for (const auto& file : boldFiles) Impl->Open(family, file);
  Impl->Families[family] = {regularFiles, boldFiles};
  Impl->WidthScales[family] = widthScale;
}

bool TlvFontRenderer::HasGlyph(const TlvFontSpec& font, char32_t cp) {
  for (FT_Face face : Impl->Chain(font))
    if (FT_Get_Char_Index(face, cp) != 0) return true;
  return false;
}

void TlvFontRenderer::Measure(const TlvFontSpec& font, const std::string& utf8, int& width, int& height) {
  const std::vector<FT_Face> chain = Impl->Chain(font);
  long advance = 0;
  // Each character is measured in the face that would draw it, so the width matches what DrawLine
  // advances.
  for (uint32_t cp : Decode(utf8)) advance += Impl->Advance(TImpl::FaceFor(chain, cp), cp);
  // Rounds the 26.6 sum up, so 1000 units (15.6 pixels) give 16.
  width = static_cast<int>((advance + 63) / 64);
  const FT_Face first = chain.front();
  // The height is that of the first face only, from its ascender to its negative descender.
  height = static_cast<int>((first->size->metrics.ascender - first->size->metrics.descender + 63) / 64);
}

int TlvFontRenderer::DrawLine(TlvBitmap& target, const TlvFontSpec& font, int x, int y, const std::string& utf8,
                              uint8_t r, uint8_t g, uint8_t b) {
  const std::vector<FT_Face> chain = Impl->Chain(font);
  // The baseline lies this far below y; glyphs are placed against it by their bitmap top.
  const int ascent = static_cast<int>(chain.front()->size->metrics.ascender / 64);
  long pen = static_cast<long>(x) * 64;
  const int n = target.BytesPerPixel();
  for (uint32_t cp : Decode(utf8)) {
    FT_Face face = TImpl::FaceFor(chain, cp);
    // A glyph that cannot be rendered is skipped and does not move the pen.
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    int gx = static_cast<int>(pen / 64) + slot->bitmap_left;
    int gy = y + ascent - slot->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
      int ty = gy + static_cast<int>(row);
      if (ty < 0 || ty >= target.Height()) continue;
      for (unsigned col = 0; col < bm.width; ++col) {
        int tx = gx + static_cast<int>(col);
        if (tx < 0 || tx >= target.Width()) continue;
        int a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col];
        if (!a) continue;
        uint8_t* p = target.Pixel(tx, ty);
        // Blends by coverage a: 0 keeps the pixel and 255 replaces it. Byte 0 takes blue and byte
        // 2 takes red.
        p[0] = static_cast<uint8_t>((b * a + p[0] * (255 - a)) / 255);
        p[1] = static_cast<uint8_t>((g * a + p[1] * (255 - a)) / 255);
        p[2] = static_cast<uint8_t>((r * a + p[2] * (255 - a)) / 255);
        // A 32-bit target keeps the strongest coverage as alpha, so glyphs that overlap do not
        // thin each other out.
        if (n == 4) p[3] = std::max<uint8_t>(p[3], static_cast<uint8_t>(a));
      }
    }
    pen += slot->advance.x;
  }
  // The pen is truncated to whole pixels, so the advance can be a pixel short of Measure's
  // rounded-up width.
  int advance = static_cast<int>(pen / 64) - x;
  if (font.Underline) {
    // The offset below the baseline is a tenth of a negative (em) height and at least one pixel,
    // so positive heights get 1.
    int uy = y + ascent + std::max(1, -font.Height / 10);
    for (int ux = x; ux < x + advance && uy >= 0 && uy < target.Height(); ++ux)
      if (ux >= 0 && ux < target.Width()) target.SetRGB(ux, uy, r, g, b);
  }
  return advance;
}

void TlvFontRenderer::DrawWrapped(TlvBitmap& target, const TlvFontSpec& font, int x, int y, int width, int height,
                                  const std::string& utf8, uint8_t r, uint8_t g, uint8_t b) {
  int w = 0, lineHeight = 0;
  // The line step is the height of one line of sample text.
  Measure(font, "Ag", w, lineHeight);
  std::vector<std::string> lines;
  std::string text = utf8;
  size_t start = 0;
  while (start <= text.size()) {
    // Each "\r" and each "\n" ends a paragraph on its own, so "\r\n" gives an empty line between
    // the two texts.
    size_t end = text.find_first_of("\r\n", start);
    std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    size_t p = 0;
    while (p < para.size()) {
      size_t sp = para.find(' ', p);
      // A word keeps its trailing space, so the width measured for a trial line includes that
      // space.
      std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p + 1);
      std::string trial = line + word;
      int tw, th;
      Measure(font, trial, tw, th);
      // A word wider than the box stays on a line of its own without being cut, because an empty
      // line always takes the trial.
      if (tw > width && !line.empty()) {
        lines.push_back(line);
        line = word;
      } else {
        line = trial;
      }
      p = sp == std::string::npos ? para.size() : sp + 1;
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int cy = y;
  for (const auto& line : lines) {
    // Only whole lines are drawn; the first line that would cross the box's bottom ends the
    // drawing.
    if (cy + lineHeight > y + height) break;
    DrawLine(target, font, x, cy, line, r, g, b);
    cy += lineHeight;
  }
}

TlvBitmap TlvFontRenderer::RenderLine(const TlvFontSpec& font, const std::string& utf8) {
  int w = 0, h = 0;
  Measure(font, utf8, w, h);
  // The bitmap is at least 1 by 1, so empty text still gives a valid bitmap.
  TlvBitmap out(std::max(1, w), std::max(1, h), 24);
  DrawLine(out, font, 0, 0, utf8, 255, 255, 255);
  return out;
}

}  // namespace glyphora
