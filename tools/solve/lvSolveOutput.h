#pragma once
// The lines glyphora-solve prints: results as text or JSON, boards and timings.
//   text:  (H8 across) - 66 RETINAS
//   JSON:  {"rank":1,"score":66,"rating":66,"x":7,"y":7,"direction":"across",
//           "word":"RETINAS","tiles":7,"all_tiles":true,"cross":[],"long":"(H8 across) - 66 RETINAS"}
// (one line each). Words are UTF-8, a blank's letter in lower case; "cross" lists the
// cross words formed, as found on the board.

#include <string>
#include <string_view>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "engine/lvScanResultsList.h"

namespace glyphora {

// A JSON string literal: quoted, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view utf8);
// ["line 1","line 2",...]
std::string JsonStringArray(const std::vector<std::string>& items);

// `rank` counts from 1.
std::string ResultJson(const TlvScanResult& result, int rank, const TlvLanguageManager& language);

// Median and minimum of run times in microseconds, rounded to whole microseconds.
struct TlvTimingSummary {
  long long MedianUs = 0;
  long long MinUs = 0;
};
TlvTimingSummary SummariseTimes(std::vector<double> microseconds);

}  // namespace glyphora
