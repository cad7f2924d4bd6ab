/*
 * Formats what glyphora-solve prints as JSON: string and array literals built by hand, one object
 * per ranked result, and a median and minimum of search timings. ResultJson turns each word and
 * cross word into UTF-8 through the language manager and passes it through JsonString, so every
 * text field is escaped the same way.
 */
#include "tools/solve/lvSolveOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace glyphora {

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string JsonStringArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + JsonString(items[i]);
  return out + "]";
}

std::string ResultJson(const TlvScanResult& result, int rank, const TlvLanguageManager& language) {
  int tiles = 0;
  // tiles counts the characters of result.Word that have the top bit set.
  for (const char ch : result.Word) tiles += (static_cast<uint8_t>(ch) & 0x80) ? 1 : 0;
  std::vector<std::string> cross;
  for (const TlvWordInfo& info : result.CrossWords)
    cross.push_back(language.DisplayToUtf8(language.DecodeWord(info.Word, false)));
  const std::string word = language.DisplayToUtf8(language.DecodeWord(result.DisplayWord(), false));
  return "{\"rank\":" + std::to_string(rank) + ",\"score\":" + std::to_string(result.Score) +
         ",\"rating\":" + std::to_string(result.Rating) + ",\"x\":" + std::to_string(result.X) +
         ",\"y\":" + std::to_string(result.Y) + ",\"direction\":" + (result.Direction == 0 ? "\"across\"" : "\"down\"") +
         ",\"word\":" + JsonString(word) + ",\"tiles\":" + std::to_string(tiles) +
         ",\"all_tiles\":" + (result.AllTiles ? "true" : "false") + ",\"cross\":" + JsonStringArray(cross) +
         ",\"long\":" + JsonString(result.LongText(language)) + "}";
}

TlvTimingSummary SummariseTimes(std::vector<double> microseconds) {
  TlvTimingSummary summary;
  if (microseconds.empty()) return summary;
  // The vector is taken by value, so sorting here leaves the caller's times in their order.
  std::sort(microseconds.begin(), microseconds.end());
  const size_t n = microseconds.size();
  // An even count averages the two middle values: 1, 3, 4, 5 gives 3.5, which llround makes 4.
  const double median = n % 2 ? microseconds[n / 2] : (microseconds[n / 2 - 1] + microseconds[n / 2]) / 2;
  summary.MedianUs = std::llround(median);
  summary.MinUs = std::llround(microseconds.front());
  return summary;
}

}  // namespace glyphora
