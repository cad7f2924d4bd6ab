#pragma once
// The wrist watch on the table showing the local date and time: a gold case with an
// environment reflection, a dial, a tinted glass, and five hands (day of month, day of
// week, hour, minute, second). Pick name 3003.

#include <ctime>
#include <functional>

#include <GL/gl.h>

#include "render/lv3DObjectLoader.h"
#include "render/lvGLBase.h"
#include "render/lvGLTextures.h"

namespace glyphora {

// Hand turns in degrees about Y (negative: clockwise seen from above) for a local time.
// 10:30:00 gives Hour -315 and Minute -180.
struct TWatchHands {
  float Day, WeekDay, Hour, Minute, Second;
};
TWatchHands WatchHandAngles(const std::tm& local);

class TGLWatch : public TGLItemBase {
 public:
  static constexpr TVector3 RestPosition{9.5f, 0.25f, -29};
  static constexpr TVector3 RestRotation{0, 165, 0};
  static constexpr int PickName = 3003;

  TGLWatch(const TlvTextures& textures, Tlv3DObjectLoader& loader, std::function<std::tm()> clock);
  ~TGLWatch() override;
  void Draw(bool picking);

  GLuint DayHandList = 0, HourHandList = 0, MinuteHandList = 0, SecondHandList = 0;
  GLuint CaseList = 0, DialList = 0, GlassList = 0, BodyList = 0, PickList = 0;
  // The ticking sound at the watch's position (none until sound exists).
  std::function<void(bool play, const TVector3& at)> OnTick;

 private:
  std::function<std::tm()> Clock;
};

}  // namespace glyphora
