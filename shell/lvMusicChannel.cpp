/*
 * Streams one piece of music on its own thread. The public calls only store requests under Lock: a
 * new slide, pause, stop and the global gain. Run picks them up on every 10 ms tick, decodes into
 * four rotating buffers, sets the voice gain from the slide, and posts one pending event. The main
 * thread collects that event with Take. The destructor is the only caller of notify, and it ends
 * the thread.
 */
#include "shell/lvMusicChannel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/lvAudioDevice.h"
#include "platform/lvAudioFile.h"

namespace glyphora {

namespace {

// 8192 / 44100 is about 0.186 s, so four buffers queue roughly 0.74 s of sound ahead.
constexpr size_t kBufferFrames = 8192;  // about 0.19 s at 44.1 kHz
constexpr int kBufferCount = 4;
// The wait time of each loop pass in Run, which bounds how late gain changes and buffer refills
// can be.
constexpr auto kTick = std::chrono::milliseconds(10);

}  // namespace

TMP3Channel::TMP3Channel(const std::filesystem::path& file, float volume)
    : Volume(volume), File(file), Title(file.string()) {}

TMP3Channel::TMP3Channel(std::span<const uint8_t> resource, const std::string& name, float volume)
    : Volume(volume), Resource(resource), Title(name) {}

// StopRequest is set under the lock so the thread's wait predicate sees it. The notify ends the
// wait before the tick, and the join happens only if Play started a thread.
TMP3Channel::~TMP3Channel() {
  {
    std::lock_guard<std::mutex> hold(Lock);
    StopRequest = true;
  }
  Wake.notify_all();
  if (Thread.joinable()) Thread.join();
}

void TMP3Channel::Play(bool fadeIn) {
  {
    std::lock_guard<std::mutex> hold(Lock);
    // A fade-in runs from 0 to Volume over kFadeMs. Otherwise the slide has length 0 and gives
    // Volume at once.
    NewSlide = fadeIn ? TSlide{0, Volume, kFadeMs, false, std::chrono::steady_clock::now()}
                      : TSlide{Volume, Volume, 0, false, std::chrono::steady_clock::now()};
    HasNewSlide = true;
  }
  Playing = true;
  // The thread is created only on the first Play. Later calls only hand over a new slide.
  if (!Thread.joinable()) Thread = std::thread([this] { Run(); });
}

void TMP3Channel::FadeOut(int ms) {
  std::lock_guard<std::mutex> hold(Lock);
  // From wherever the running slide has got to: the stream thread fills in From.
  NewSlide = TSlide{-1, 0, ms, true, std::chrono::steady_clock::now()};
  HasNewSlide = true;
}

void TMP3Channel::Pause() {
  std::lock_guard<std::mutex> hold(Lock);
  PauseRequest = true;
}

void TMP3Channel::Resume() {
  std::lock_guard<std::mutex> hold(Lock);
  PauseRequest = false;
}

void TMP3Channel::SetGlobalGain(float gain) {
  std::lock_guard<std::mutex> hold(Lock);
  GlobalGain = std::clamp(gain, 0.0f, 1.0f);
}

// Pending holds one event only: a second Post before Take overwrites the first. Take resets it to
// None.
TMP3Channel::TEvent TMP3Channel::Take(std::string& problem) {
  std::lock_guard<std::mutex> hold(Lock);
  const TEvent e = Pending;
  Pending = TEvent::None;
  problem = PendingProblem;
  return e;
}

void TMP3Channel::Post(TEvent e, const std::string& problem) {
  std::lock_guard<std::mutex> hold(Lock);
  Pending = e;
  PendingProblem = problem;
}

float TMP3Channel::SlideLevel(TSlide& slide, bool& finished) const {
  const auto ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - slide.Start).count();
  // A length of 0 or less, or an elapsed slide, yields To. Otherwise the level is linear: From 0
  // to To 0.8 over 2000 ms gives 0.2 after 500 ms.
  if (slide.Ms <= 0 || ms >= static_cast<float>(slide.Ms)) {
    finished = true;
    return slide.To;
  }
  finished = false;
  return slide.From + (slide.To - slide.From) * ms / static_cast<float>(slide.Ms);
}

// The stream thread: decode ahead into the buffer queue, keep the voice playing, apply
// the slide, and tell the main thread when the stream ends or a fade-out finishes.
void TMP3Channel::Run() {
  // The decoder is opened on the stream thread, so the caller never waits on file access. An
  // exception becomes a Failed event.
  std::unique_ptr<TlvAudioFile> decoder;
  try {
    decoder = Resource.empty() ? std::make_unique<TlvAudioFile>(File)
                               : std::make_unique<TlvAudioFile>(Resource, Title);
  } catch (const std::exception& e) {
    Post(TEvent::Failed, e.what());
    return;
  }
  const int channels = decoder->Channels();
  TlvAudioSource voice(false);
  std::array<TlvAudioBuffer, kBufferCount> buffers;
  std::vector<int16_t> pcm(kBufferFrames * static_cast<size_t>(channels));
  bool decoded = false;  // the decoder has given its last frame
  std::string problem;
  // A short read marks the stream as decoded, so the next fill returns false at once. A read
  // exception keeps its message and leaves got at 0. Filled buffers are queued on the voice.
  auto fill = [&](TlvAudioBuffer& buffer) {
    if (decoded) return false;
    size_t got = 0;
    try {
      got = decoder->Read(pcm.data(), kBufferFrames);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (got < kBufferFrames) decoded = true;
    if (got == 0) return false;
    buffer.Fill({pcm.data(), got * static_cast<size_t>(channels)}, channels, decoder->SampleRate());
    voice.Queue(buffer);
    return true;
  };
  // Primes up to four buffers before any playback starts.
  for (TlvAudioBuffer& b : buffers)
    if (!fill(b)) break;

  // The initial slide has length 0 and level 0. slideDone starts true, so its end raises nothing.
  TSlide slide{0, 0, 0, false, std::chrono::steady_clock::now()};
  float level = 0;
  bool slideDone = true, paused = false, started = false;
  for (;;) {
    bool stop, pause, fresh;
    float global;
    {
      std::unique_lock<std::mutex> hold(Lock);
      Wake.wait_for(hold, kTick, [this] { return StopRequest; });
      stop = StopRequest;
      pause = PauseRequest;
      global = GlobalGain;
      fresh = HasNewSlide;
      if (fresh) {
        slide = NewSlide;
        // Resolves FadeOut's -1 marker to the level the previous slide had reached.
        if (slide.From < 0) slide.From = level;
        HasNewSlide = false;
      }
    }
    if (stop) break;
    if (fresh) slideDone = false;
    bool finished = false;
    level = SlideLevel(slide, finished);
    voice.SetGain(level * global);
    // slideDone makes each slide's end handled only once. A fade-out's end stops the voice, posts
    // SlideEnded and ends the thread.
    if (finished && !slideDone) {
      slideDone = true;
      if (slide.StopAtEnd) {
        voice.Stop();
        Post(TEvent::SlideEnded);
        return;
      }
    }
    // Each processed buffer is unqueued and refilled, found by its name. After the decoder is
    // exhausted, fill returns false and the buffer stays out of the queue.
    for (int n = voice.Processed(); n > 0; --n) {
      const unsigned name = voice.Unqueue();
      for (TlvAudioBuffer& b : buffers)
        if (b.Name() == name) fill(b);
    }
    // Pause and resume act only on a change. Resuming restarts the voice only if it had been
    // started before.
    if (pause != paused) {
      paused = pause;
      if (paused) voice.Pause();
      else if (started) voice.Play();
    }
    if (paused) continue;
    // A stopped voice with buffers still queued is restarted. With none queued the stream is over,
    // and it posts Failed with the decode error or Ended.
    if (!voice.Playing()) {
      if (voice.Queued() > 0) {
        voice.Play();  // the first start, or after running dry
        started = true;
      } else {
        voice.Stop();
        if (!problem.empty()) Post(TEvent::Failed, problem);
        else Post(TEvent::Ended);
        return;
      }
    }
  }
}

}  // namespace glyphora
