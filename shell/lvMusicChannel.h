#pragma once
// One music stream (TMP3Channel): a file or a compiled-in resource decoded on a thread
// of its own and fed to an OpenAL voice through a queue of buffers, with its volume
// slides. The frame thread never decodes: it only posts requests (play, pause,
// resume, fade) and, in Take(), collects what happened (the stream ended, a fade-out
// finished, the file failed), so the callbacks run on the main thread.
//
// A slide moves the volume linearly over its time: Play(fadeIn) slides from 0 to
// Volume over 2000 ms; FadeOut(ms) from the current level to 0, then stops the voice.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace glyphora {

class TMP3Channel {
 public:
  enum class TEvent { None, Ended, SlideEnded, Failed };
  using TEndEvent = std::function<void(TMP3Channel& sender)>;

  static constexpr int kFadeMs = 2000;

  // A file, or resource bytes that live as long as the program (`name` for messages).
  TMP3Channel(const std::filesystem::path& file, float volume);
  TMP3Channel(std::span<const uint8_t> resource, const std::string& name, float volume);
  ~TMP3Channel();  // stops the voice and joins the thread
  TMP3Channel(const TMP3Channel&) = delete;
  TMP3Channel& operator=(const TMP3Channel&) = delete;

  // Starts the stream thread: from silence sliding up to Volume when fading in, else
  // at Volume at once. Playing := true.
  void Play(bool fadeIn);
  void FadeOut(int ms);
  void Pause();
  void Resume();
  // The music volume of the whole program, 0..1, applied on top of Volume.
  void SetGlobalGain(float gain);

  // Main thread: the next thing that happened on the stream thread (None when nothing
  // did). `problem` is set for Failed.
  TEvent Take(std::string& problem);

  const std::string& Name() const { return Title; }

  float Volume = 1.0f;
  bool Playing = false;
  TEndEvent OnEnded;

 private:
  struct TSlide {
    float From = 0, To = 0;
    int Ms = 0;
    bool StopAtEnd = false;
    std::chrono::steady_clock::time_point Start{};
  };
  void Run();
  float SlideLevel(TSlide& slide, bool& finished) const;
  void Post(TEvent e, const std::string& problem = {});

  std::filesystem::path File;
  std::span<const uint8_t> Resource;
  std::string Title;
  std::thread Thread;
  std::mutex Lock;  // guards the requests and events below
  std::condition_variable Wake;
  bool StopRequest = false;
  bool PauseRequest = false;
  bool HasNewSlide = false;
  TSlide NewSlide;
  float GlobalGain = 1.0f;
  TEvent Pending = TEvent::None;
  std::string PendingProblem;
};

}  // namespace glyphora
