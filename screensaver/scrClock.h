#pragma once
// The screen saver's clocks: the tick count that times the motion (milliseconds, never
// 0, since 0 means "no picture yet") and the local time shown in the corner; and the
// texts of day, date and time, each beginning with a blank:
//   " Tuesday", " 05 March 2024", " 3:07:09 pm"
// (day and month names in the language of the locale's LC_TIME; "am"/"pm" as written).

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace glyphora {

struct TscrClock {
  std::function<uint32_t()> Ticks;  // read once per timer tick
  std::function<std::tm()> Now;     // the local time to show
};

// The real clocks; the time shown starts at clockAt when given and then runs on.
TscrClock RealClock(const std::optional<std::tm>& clockAt);
// A fixed clock for tests: every read of Ticks moves it on by stepMs; the time shown
// starts at clockAt (or the real time now) and moves on with it.
TscrClock FixedClock(int stepMs, const std::optional<std::tm>& clockAt);

// The formats " dddd", " dd mmmm yyyy" and " h:mm:ss am/pm". localeName: the locale
// whose day and month names are used ("" the environment's, "C" English).
class TscrClockTexts {
 public:
  explicit TscrClockTexts(const char* localeName = "");
  ~TscrClockTexts();
  TscrClockTexts(const TscrClockTexts&) = delete;
  TscrClockTexts& operator=(const TscrClockTexts&) = delete;

  std::string Day(const std::tm& t) const;
  std::string Date(const std::tm& t) const;
  std::string Time(const std::tm& t) const;

 private:
  std::string Format(const char* format, const std::tm& t) const;
  void* Locale = nullptr;  // locale_t
};

}  // namespace glyphora
