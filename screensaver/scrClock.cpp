/*
 * Builds the saver's clocks as closures and formats day, date and time texts. RealClock measures
 * ticks on the steady clock, and shows either the live local time or a given start moved on by
 * whole elapsed seconds. FixedClock keeps its count in shared storage so every copy of the clock
 * advances the same counter, and the shown time follows that counter. TscrClockTexts owns a time
 * locale for strftime_l and frees it on destruction.
 */
#include "screensaver/scrClock.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <memory>

namespace glyphora {

namespace {

std::tm LocalTime(std::time_t t) {
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

// A given start is read as local time by mktime; without one the start is now.
std::time_t StartTime(const std::optional<std::tm>& clockAt) {
  if (!clockAt) return std::time(nullptr);
  std::tm t = *clockAt;
  return std::mktime(&t);
}

}  // namespace

TscrClock RealClock(const std::optional<std::tm>& clockAt) {
  const auto begin = std::chrono::steady_clock::now();
  const std::time_t start = StartTime(clockAt);
  auto elapsedMs = [begin] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
  };
  TscrClock c;
  // Adding 1 keeps Ticks from ever returning 0: an elapsed time of 0 ms reads as 1.
  c.Ticks = [elapsedMs] { return static_cast<uint32_t>(elapsedMs() + 1); };
  // The shown time moves on in whole seconds, so 2999 ms after the start it shows start + 2.
  if (clockAt) c.Now = [elapsedMs, start] { return LocalTime(start + elapsedMs() / 1000); };
  else c.Now = [] { return LocalTime(std::time(nullptr)); };
  return c;
}

TscrClock FixedClock(int stepMs, const std::optional<std::tm>& clockAt) {
  // The count lives in shared storage so copies of the TscrClock share one counter.
  auto ticks = std::make_shared<uint32_t>(1000);  // any start but 0
  const uint32_t first = *ticks;
  const std::time_t start = StartTime(clockAt);
  TscrClock c;
  c.Ticks = [ticks, stepMs] { return *ticks += static_cast<uint32_t>(stepMs); };
  // The time shown is the start plus whole seconds of counted time: with a 40 ms step, after 25
  // reads the count is 2000, so the time shows one second past the start.
  c.Now = [ticks, first, start] { return LocalTime(start + (*ticks - first) / 1000); };
  return c;
}

TscrClockTexts::TscrClockTexts(const char* localeName) {
  locale_t l = newlocale(LC_TIME_MASK, localeName, static_cast<locale_t>(0));
  // If the named locale cannot be made, the C locale is used.
  if (!l) l = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  Locale = l;
}

TscrClockTexts::~TscrClockTexts() {
  if (Locale) freelocale(static_cast<locale_t>(Locale));
}

std::string TscrClockTexts::Format(const char* format, const std::tm& t) const {
  char text[128];
  const size_t n = strftime_l(text, sizeof text, format, &t, static_cast<locale_t>(Locale));
  // strftime_l returns 0 when the text does not fit, which gives an empty string.
  return std::string(text, n);
}

std::string TscrClockTexts::Day(const std::tm& t) const { return " " + Format("%A", t); }

std::string TscrClockTexts::Date(const std::tm& t) const { return " " + Format("%d %B %Y", t); }

std::string TscrClockTexts::Time(const std::tm& t) const {
  // Hour 0 shows as 12 am, 12 as 12 pm and 13 as 1 pm.
  const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, " %d:%02d:%02d %s", hour, t.tm_min, t.tm_sec, t.tm_hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace glyphora
